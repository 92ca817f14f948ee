// Dates as records write them: one table of written forms and what each reads as.
#include "text/ChineseNumber.h"
#include "text/WrittenDate.h"

#include <QTest>

namespace {

// What a reading gives, written as the tables below write it: "1916-03-02" for a Gregorian
// date, "65 閏8 12" or "- 12 23" (no year) for a lunar one, and "message" for a refusal.
QString Outcome(const TWrittenDate& read) {
    // A Gregorian date is looked for first, so a reading that held both kinds would show as
    // Gregorian.
    if (read.Gregorian) return read.Gregorian->toString(Qt::ISODate);
    if (read.Lunar) {
        const TWrittenLunarDate& lunar = *read.Lunar;
        // The first arg call fills %1 and %2 in one pass, and the two after it fill the lowest
        // places left, %3 and then %4. Year 65, leap month 8, day 12 gives "65 閏8 12". A missing
        // year becomes "-", which stays distinct from the year -1 in "-1 8 19".
        return QStringLiteral("%1 %2%3 %4")
            .arg(lunar.Year ? QString::number(*lunar.Year) : QStringLiteral("-"),
                 lunar.IsLeapMonth ? QStringLiteral("閏") : QString())
            .arg(lunar.Month)
            .arg(lunar.Day);
    }
    // The wording of a refusal is dropped here, so the tables that use this function check only
    // that a text was refused. The messages table checks the words.
    return QStringLiteral("message");
}

}  // namespace

// Every test runs the same two functions, NumberOf for a numeral alone and ReadWrittenDate for a
// whole text, and compares a different part of what they return.
class WrittenDateTest : public QObject {
    Q_OBJECT

private slots:
    void numbers_data() {
        QTest::addColumn<QString>("numerals");
        QTest::addColumn<int>("value");  // -1: not a number
        // Numerals are read in two ways. Digits alone go place by place, so 一九四九 is 1949 and 九〇 is
        // 90, up to four of them: 一二三四五 is refused. With units the parts add up: 一千九百四十九 is 1000 +
        // 900 + 40 + 9. 十 may stand without a digit before it at the start, but 百一 and 一百十 are
        // refused, and so is 一百五, which in speech means 150 and not 105. Formal and everyday
        // characters may mix, as in 參十一, but ASCII digits and characters may not, as in 1二.
        const std::pair<const char16_t*, int> rows[] = {
            {u"2001", 2001},         {u"〇", 0},
            {u"一九四九", 1949},     {u"九〇", 90},
            {u"壹玖肆玖", 1949},     {u"貳〇〇壹", 2001},
            {u"參拾壹", 31},         {u"叁拾", 30},
            {u"廿參", 23},           {u"拾", 10},
            {u"拾貳", 12},           {u"壹佰零壹", 101},
            {u"壹仟玖佰伍拾", 1950}, {u"參十一", 31},
            {u"拾拾", -1},           {u"貳廿", -1},
            {u"三十八", 38},         {u"十", 10},
            {u"十二", 12},           {u"二十", 20},
            {u"廿三", 23},           {u"卅", 30},
            {u"一百", 100},          {u"一百零一", 101},
            {u"一百一十", 110},      {u"一千九百四十九", 1949},
            {u"十十", -1},           {u"百一", -1},
            {u"二廿", -1},           {u"一百五", -1},
            {u"一百十", -1},         {u"二十零五", -1},
            {u"12345", -1},          {u"1二", -1},
            {u"一二三四五", -1},     {u"一百一百", -1},
        };
        // The UTF-8 bytes are a temporary that lives to the end of the statement. That is long
        // enough, as newRow copies the name.
        for (const auto& [numerals, value] : rows)
            QTest::newRow(QString::fromUtf16(numerals).toUtf8().constData()) << QString::fromUtf16(numerals) << value;
    }
    void numbers() {
        QFETCH(QString, numerals);
        QFETCH(int, value);
        const std::optional<int> read = NumberOf(numerals);
        // -1 stands for an empty optional. No numeral in the table has a negative value, so it
        // cannot be taken for a number that was read.
        QCOMPARE(read.value_or(-1), value);
    }

    // Years come out in the count of the calendar read: AD for a Gregorian date, ROC for a lunar
    // one. 舊曆2001年閏四月初十 gives year 90, from 2001 - 1911. 宣統三年 is 1911 and gives -1, as there is no
    // year 0 between 民國前1年 and 民國1年.
    void forms_data() {
        // A sexagenary name comes back every 60 years, so alone it gives a year only where a
        // single year of the lunar table bears it: 庚子 is ROC 49, while 丙辰 is 5 or 65 and is
        // refused. Beside an ROC year it serves as a check: 民國四十年 agrees with 辛卯, and 壬辰 refuses
        // the text. 甲丑 is no name of the cycle, as stems and branches advance together and an odd
        // stem does not meet an even branch.
        QTest::addColumn<QString>("text");
        // The flag settles only what the text leaves open. With it 1976/8/12 is lunar 65 8 12, but
        // 西元 or 國曆 in the text still makes the date Gregorian, and 農曆 makes it lunar even after
        // 西元. Without it 65/8/12 is refused, as 65 may be an ROC or an AD year.
        QTest::addColumn<bool>("numbersAreLunar");
        // A year in brackets must be the same year as the one before it. 民國三十四年 is 34 + 1911 =
        // 1945, so (1945) is accepted and (1946年) refuses the whole text instead of one year
        // winning over the other.
        QTest::addColumn<QString>("outcome");
        // The flag comes last and has a default, so a row that leaves it out is read with numbers
        // as Gregorian.
        struct TRow {
            const char16_t* Text;
            const char16_t* Outcome;
            bool NumbersAreLunar = false;
        };
        // A reading has to account for the whole text: 2001年6月21日下午 is refused for what follows
        // the date, though a good date stands in front. Fields are held to their own limits as
        // well. 初 goes with days 1 to 10, so 初十一 is refused, and 民國一百零一年正月初一 lies past the last
        // lunar year of the table, 100.
        const TRow rows[] = {
            // Gregorian dates, as the picker took them before, and with the record forms.
            {u"2001-06-21", u"2001-06-21"},
            {u"2001.6.21", u"2001-06-21"},
            {u" 2001 6 21\n", u"2001-06-21"},
            {u"２００１／６／２１", u"2001-06-21"},
            {u"2001年6月21日", u"2001-06-21"},
            {u"西元2001年6月21日", u"2001-06-21"},
            {u"公元 2001 年 6 月 21 日", u"2001-06-21"},
            {u"國曆2001年6月21日", u"2001-06-21"},
            {u"\uFEFF2001年6月21日", u"2001-06-21"},
            {u"一九四九年十月一日", u"1949-10-01"},
            {u"西元壹仟玖佰伍拾年拾月壹日", u"1950-10-01"},
            {u"1950年拾月壹日", u"1950-10-01"},
            {u"民國90年6月21日", u"2001-06-21"},
            {u"民國９０年６月２１日", u"2001-06-21"},
            {u"中華民國九十年六月二十一日", u"2001-06-21"},
            {u"民國三十八年六月十二日", u"1949-06-12"},
            {u"民國一百年十二月卅日", u"2011-12-30"},
            {u"民國元年1月1日", u"1912-01-01"},
            // Short forms after 民國, and eight digits.
            {u"民國70.10.10", u"1981-10-10"},
            {u"民70/10/10", u"1981-10-10"},
            {u"民國70-10-10", u"1981-10-10"},
            {u"中華民國 70.10.10", u"1981-10-10"},
            {u"民國前1.10.10", u"1911-10-10"},
            {u"民國７０．１０．１０", u"1981-10-10"},
            {u"民國70.10.10生", u"1981-10-10"},
            {u"民國70/10/10", u"70 10 10", true},
            {u"民國70.10/10", u"message"},
            {u"民國70.13.10", u"message"},
            {u"民國70.2.30", u"message"},
            {u"民國70.10.", u"message"},
            {u"民國70.10.10日", u"message"},
            {u"民國0.10.10", u"message"},
            {u"大正5.3.2", u"message"},
            {u"19810101", u"1981-01-01"},
            {u"20010621", u"2001-06-21"},
            {u"２００１０６２１", u"2001-06-21"},
            {u"20010621", u"90 6 21", true},
            {u"20011321", u"message"},
            {u"20010230", u"message"},
            {u"2001062", u"message"},
            {u"200106211", u"message"},
            {u"中華民國柒拾年拾月拾日", u"1981-10-10"},
            {u"民國參拾壹年拾貳月廿參日", u"1942-12-23"},
            {u"民國叁拾年肆月參拾日", u"1941-04-30"},
            {u"民國前壹年拾月拾日", u"1911-10-10"},
            {u"民元年1月1日", u"1912-01-01"},
            {u"民前1年10月10日", u"1911-10-10"},
            {u"民國前1年10月10日", u"1911-10-10"},
            {u"民國0年1月1日", u"message"},
            {u"2001年2月29日", u"message"},
            {u"90年6月21日", u"message"},  // ROC or AD: not guessed
            {u"6月21日", u"message"},
            // Japanese eras, each to its last day and from its first: the day of a change
            // belongs to both.
            {u"大正5年3月2日", u"1916-03-02"},
            {u"明治45年7月30日", u"1912-07-30"},
            {u"明治45年7月31日", u"message"},
            {u"大正元年7月29日", u"message"},
            {u"大正元年7月30日", u"1912-07-30"},
            {u"大正15年12月25日", u"1926-12-25"},
            {u"大正15年12月26日", u"message"},
            {u"昭和元年12月24日", u"message"},
            {u"昭和元年12月25日", u"1926-12-25"},
            {u"昭和二十年八月十五日", u"1945-08-15"},
            {u"大正拾貳年玖月壹日", u"1923-09-01"},
            {u"昭和拾年肆月貳拾壹日", u"1935-04-21"},
            {u"明治肆拾伍年柒月參拾日", u"1912-07-30"},
            {u"平成貳拾參年參月拾壹日", u"2011-03-11"},
            {u"大正拾拾年玖月壹日", u"message"},
            {u"昭和64年1月7日", u"1989-01-07"},
            {u"昭和64年1月8日", u"message"},
            {u"平成元年1月7日", u"message"},
            {u"平成元年1月8日", u"1989-01-08"},
            {u"大正5年農曆3月2日", u"message"},
            // Lunar dates: marked by 農曆, 閏, 初, a month's own name or a sexagenary year.
            {u"民國六十五年閏八月十二日", u"65 閏8 12"},
            {u"宣統三年八月十九日", u"-1 8 19"},
            {u"民國伍拾柒年閏柒月初貳日", u"57 閏7 2"},
            {u"宣統參年捌月拾玖日", u"-1 8 19"},
            {u"臘月廿參", u"- 12 23"},
            {u"農曆拾月初拾", u"- 10 10"},
            {u"民國六十五年歲次丙辰八月十二日", u"65 8 12"},
            // A sexagenary year beside the ROC or 宣統 year, and a Gregorian year in brackets.
            {u"民國四十年辛卯八月十五日", u"40 8 15"},
            {u"民國四十年 辛卯年 八月十五日", u"40 8 15"},
            {u"民國四十年壬辰八月十五日", u"message"},
            {u"辛卯民國四十年八月十五日", u"40 8 15"},
            {u"歲次辛卯民國四十年八月十五日", u"40 8 15"},
            {u"壬辰民國四十年八月十五日", u"message"},
            {u"宣統三年辛亥八月十九日", u"-1 8 19"},
            {u"宣統三年壬子八月十九日", u"message"},
            {u"民國五十年辛丑年辛丑三月五日", u"message"},
            {u"2001年辛巳四月初十", u"message"},
            {u"辛巳 四月初十", u"message"},
            {u"民國三十四年（1945年）十月二十五日", u"1945-10-25"},
            {u"民國三十四年(1945)十月二十五日", u"1945-10-25"},
            {u"民國34年（西元1945年）10月25日", u"1945-10-25"},
            {u"民國三十四年（1946年）十月二十五日", u"message"},
            {u"民國四十年(1951年)辛卯八月十五日", u"40 8 15"},
            {u"民國四十年(1952年)辛卯八月十五日", u"message"},
            {u"昭和二十年(1945年)八月十五日", u"1945-08-15"},
            {u"昭和二十年(1946年)八月十五日", u"message"},
            {u"宣統三年(1911年)八月十九日", u"-1 8 19"},
            {u"2001年(1945年)6月21日", u"message"},
            {u"民國三十四年(1945年十月二十五日", u"message"},
            {u"臘月廿三", u"- 12 23"},
            {u"正月初一", u"- 1 1"},
            {u"冬月三十", u"- 11 30"},
            {u"農曆八月十五", u"- 8 15"},
            {u"陰曆 民國90年 四月 初十", u"90 4 10"},
            {u"舊曆2001年閏四月初十", u"90 閏4 10"},
            {u"庚子年正月初一", u"49 1 1"},
            {u"歲次庚子 正月初一", u"49 1 1"},
            {u"丙辰年八月十二日", u"message"},  // 民國5年 and 65年
            {u"辛亥年八月十九日", u"message"},  // 民國前1年 and 60年
            {u"民國64年歲次丙辰八月十二日", u"message"},
            {u"甲丑年正月初一", u"message"},
            {u"國曆2001年閏四月初十", u"message"},
            {u"農曆十三月初一", u"message"},
            {u"農曆八月卅一", u"message"},
            {u"初十一", u"message"},
            {u"民國一百零一年正月初一", u"message"},
            // Numbers as the lunar calendar's year, month and day.
            {u"65/8/12", u"65 8 12", true},
            {u"65 閏8 12", u"65 閏8 12", true},
            {u"-1/8/19", u"-1 8 19", true},
            {u"1976/8/12", u"65 8 12", true},
            {u"民國65年8月12日", u"65 8 12", true},
            {u"西元1976年國曆8月12日", u"1976-08-12", true},
            {u"西元2001年6月21日", u"2001-06-21", true},
            {u"西元1976年農曆八月十二日", u"65 8 12", true},
            {u"0/8/12", u"message", true},
            {u"65/8/12", u"message"},
            // Text that is no date.
            {u"", u"message"},
            {u"明天", u"message"},
            {u"2001年6月21日下午", u"message"},
            {u"2001\u0001/6/21", u"message"},
            {u"民國十十年一月一日", u"message"},
            {u"民國一百一百年一月一日", u"message"},
        };
        for (const TRow& row : rows) {
            // fromUtf16 reads up to the terminating zero. The control character in one of the rows
            // is U+0001, so that text is not cut short by it.
            const QString text = QString::fromUtf16(row.Text);
            // The text is also the row's name. Some texts, such as 20010621 and 65/8/12, stand in
            // the table twice with different flags, so the name of a failed row does not tell
            // which flag it had.
            QTest::newRow(text.toUtf8().constData()) << text << row.NumbersAreLunar << QString::fromUtf16(row.Outcome);
        }
        QString strayHalf = QStringLiteral("2001/6/21");
        // The high surrogate goes in after "2001" with no low one behind it. It is put in at run
        // time because a string literal may not name a lone surrogate, and the row has a name of
        // its own because half a pair has no valid UTF-8 form.
        strayHalf.insert(4, QChar(0xD800));
        QTest::newRow("half of a surrogate pair") << strayHalf << false << QStringLiteral("message");
        // Each character is a good numeral by itself, so it is the length of the run that has to
        // be refused.
        QTest::newRow("40 000 characters") << QString(40'000, u'一') << false << QStringLiteral("message");
        // Here the overlong numeral stands where a year belongs, followed by a good month and day,
        // which must not rescue it.
        QTest::newRow("long numerals") << (QString(60, u'十') + QStringLiteral("年1月1日")) << false
                                       << QStringLiteral("message");
    }
    void forms() {
        QFETCH(QString, text);
        QFETCH(bool, numbersAreLunar);
        QFETCH(QString, outcome);
        const TWrittenDate read = ReadWrittenDate(text, numbersAreLunar ? TNumbersAre::Lunar : TNumbersAre::Gregorian);
        QCOMPARE(Outcome(read), outcome);
        // The message must be empty exactly when a date was read. Outcome does not look at the
        // message, so without this check a refusal with no reason, or a date that also carries
        // one, would pass.
        QCOMPARE(read.Message.isEmpty(), read.IsDate());
    }

    // The words records write around a date, read past and named; anything else stays.
    void wordsAround_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("words");  // as left aside, joined by "|"
        struct TRow {
            const char16_t *Text, *Outcome, *Words;
        };
        // The longest word is taken: 出生 is named whole, not 生 with 出 left over. A colon or blank
        // between word and date is not part of the word. Two words may follow a date, as in 吉旦敬立,
        // but three are refused. Place matters too: 生日 is read past before a date and refused
        // after one. A known word does not excuse a bad date, as 生於 with month 13 shows.
        const TRow rows[] = {
            {u"生於民國五十年三月五日", u"1961-03-05", u"生於"},
            {u"卒於 民國五十年三月五日", u"1961-03-05", u"卒於"},
            {u"出生日期：1961-03-05", u"1961-03-05", u"出生日期"},
            {u"出生日期 民國50年3月5日", u"1961-03-05", u"出生日期"},
            {u"生日:1961/3/5", u"1961-03-05", u"生日"},
            {u"生日： 民國伍拾年參月伍日", u"1961-03-05", u"生日"},
            {u"民國五十年三月五日生", u"1961-03-05", u"生"},
            {u"民國五十年三月五日 出生", u"1961-03-05", u"出生"},
            {u"民國五十年三月五日卒", u"1961-03-05", u"卒"},
            {u"民國五十年三月五日歿", u"1961-03-05", u"歿"},
            {u"民國五十年三月五日逝世", u"1961-03-05", u"逝世"},
            {u"民國四十年辛卯八月十五日吉旦", u"40 8 15", u"吉旦"},
            {u"民國四十年辛卯八月十五日穀旦", u"40 8 15", u"穀旦"},
            {u"民國四十年辛卯八月十五日立", u"40 8 15", u"立"},
            {u"民國四十年辛卯八月十五日敬立", u"40 8 15", u"敬立"},
            {u"民國四十年辛卯八月十五日吉旦敬立", u"40 8 15", u"吉旦|敬立"},
            {u"生於民國五十年三月五日生", u"1961-03-05", u"生於|生"},
            {u"1961/3/5生", u"1961-03-05", u"生"},
            {u"農曆臘月初八生", u"- 12 8", u"生"},
            // Not of the list, or more than a record writes: refused as before.
            {u"民國五十年三月五日生日", u"message", u""},
            {u"民國五十年三月五日死", u"message", u""},
            {u"民國五十年三月五日吉旦吉旦敬立", u"message", u""},
            {u"生於", u"message", u""},
            {u"生", u"message", u""},
            {u"他生於民國五十年三月五日", u"message", u""},
            {u"生於民國五十年十三月五日", u"message", u""},
        };
        for (const TRow& row : rows) {
            const QString text = QString::fromUtf16(row.Text);
            QTest::newRow(text.toUtf8().constData())
                << text << QString::fromUtf16(row.Outcome) << QString::fromUtf16(row.Words);
        }
    }
    void wordsAround() {
        QFETCH(QString, text);
        QFETCH(QString, outcome);
        QFETCH(QString, words);
        const TWrittenDate read = ReadWrittenDate(text);
        QCOMPARE(Outcome(read), outcome);
        // The order in the text is checked as well: 生於 before the date and 生 after it must come
        // out as 生於|生.
        QCOMPARE(read.WordsAside.join(u'|'), words);
    }

    // A refusal says what was not understood, in words a user can act on.
    void messages_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        // The name fits 1916 and 1976, which are ROC years 5 and 65. Both are offered, and neither
        // is chosen for the user.
        QTest::newRow("both years of a name")
            << QStringLiteral("丙辰年八月十二日") << QStringLiteral("丙辰年可以是民國5年或民國65年：請寫明民國年");
        // Year 64 is 1975, a 乙卯 year; 丙辰 is the year after. The message gives the right name for
        // the written year, so the user can see which of the two is wrong.
        QTest::newRow("a name beside another year")
            << QStringLiteral("民國64年歲次丙辰八月十二日") << QStringLiteral("民國64年是乙卯年，不是丙辰年");
        // 大正15年 is 1911 + 15 = 1926, and the era's last day is the 25th, one day before the date
        // written.
        QTest::newRow("an era's span") << QStringLiteral("大正15年12月26日")
                                       << QStringLiteral(
                                              "大正年間為1912年7月30日至1926年12月25日，1926年12月26日不在其中");
        QTest::newRow("ROC or AD") << QStringLiteral("90年6月21日")
                                   << QStringLiteral("「90年」是民國還是西元？請寫「民國90年」或「2001年」");
        // clang-format off
        QTest::newRow("ROC or AD, in numbers") << QStringLiteral("90/6/21")
            << QStringLiteral("「90」是民國還是西元？請寫「民國90年6月21日」或「2001/6/21」");
        // The doubtful year is quoted as written, with its zero, while the two suggested forms
        // drop it. 2001 in the second is ROC year 90 turned into AD.
        QTest::newRow("ROC or AD, zero-padded") << QStringLiteral("090.06.21")
            << QStringLiteral("「090」是民國還是西元？請寫「民國90年6月21日」或「2001/6/21」");
        // With the year last, month and day could stand in either order. The text is refused even
        // though 21 can only be a day, so the rule does not depend on the numbers.
        QTest::newRow("the year last") << QStringLiteral("6/21/2001")
            << QStringLiteral("「6/21/2001」：看不出哪個是月：請寫成年/月/日");
        // clang-format on
        QTest::newRow("a sexagenary name beside another ROC year")
            << QStringLiteral("民國四十年壬辰八月十五日") << QStringLiteral("民國40年是辛卯年，不是壬辰年");
        // The ROC year is quoted in the user's own characters and set against the AD year it
        // equals, 34 + 1911 = 1945.
        QTest::newRow("a bracketed year beside another ROC year")
            << QStringLiteral("民國三十四年（1946年）十月二十五日")
            << QStringLiteral("「民國三十四年」是1945年，不是1946年");
        QTest::newRow("what is left after a short ROC date")
            << QStringLiteral("民國70.10.10日") << QStringLiteral("「民國70.10.10日」：看不懂「日」");
        // The separator after the year is the one that counts, so the message asks for "." and not
        // for "/".
        QTest::newRow("two separators in a short ROC date")
            << QStringLiteral("民國70.10/10")
            << QStringLiteral("「民國70.10/10」：「民國70」之後的月和日要用同樣的「.」分開");
        // The field that is wrong, named by its place.
        QTest::newRow("a year of ten digits")
            << QStringLiteral("4294969245-1-1") << QStringLiteral("「4294969245-1-1」：看不懂年份「4294969245」");
        // Fields are judged by the digits written, not by a value that may have overflowed: the
        // year in the row above is 2^32 + 1949 and would wrap to 1949 in 32 bits.
        QTest::newRow("a month of three digits")
            << QStringLiteral("2001/123/5") << QStringLiteral("「2001/123/5」：看不懂月份「123」");
        // The emoji takes two UTF-16 units, and the message must quote both.
        QTest::newRow("a day that is no number")
            << QStringLiteral("2001/6/😀") << QStringLiteral("「2001/6/😀」：看不懂日子「😀」");
        // The month is checked before the day. With no month 13 there is no length to hold the day
        // against, so the message names the month alone.
        QTest::newRow("month 13, not its day") << QStringLiteral("2001年13月1日") << QStringLiteral("西曆沒有13月");
        QTest::newRow("month 13 in numbers") << QStringLiteral("2001/13/1") << QStringLiteral("西曆沒有13月");
        // Seven digits could be split in more than one way, so nothing is guessed and the message
        // shows a full example.
        QTest::newRow("digits that are not eight")
            << QStringLiteral("2001062") << QStringLiteral("「2001062」：只寫數字的日期要有八位，年月日，如20010621");
        // Characters outside the BMP quoted whole, also where the quote is cut.
        QTest::newRow("a character outside the BMP")
            << QStringLiteral("2001年6月21日𠀀") << QStringLiteral("「2001年6月21日𠀀」：看不懂「𠀀」");
        // The text is 20 characters but 40 UTF-16 units. The quote keeps 16 whole characters, 32
        // units, and then "…". Both %1 places are filled by the one arg call.
        QTest::newRow("a quote cut between characters outside the BMP")
            << QStringLiteral("𠀀").repeated(20)
            << QStringLiteral("「%1…」：看不懂「%1…」").arg(QStringLiteral("𠀀").repeated(16));
        QTest::newRow("what is left over")
            << QStringLiteral("2001年6月21日下午") << QStringLiteral("「2001年6月21日下午」：看不懂「下午」");
        // Month and day are each in range, but 2001 is no leap year, so February ends on the 28th.
        QTest::newRow("a day that does not exist")
            << QStringLiteral("2001年2月29日") << QStringLiteral("2001年2月沒有29日");
    }
    void messages() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        // The full wording is compared, so any change to a message in the reader has to be made in
        // this table too.
        QCOMPARE(ReadWrittenDate(text).Message, message);
    }
};

// This main creates no application object, so the reader must work without one. The moc output is
// included after the class because Q_OBJECT stands in a source file and not in a header.
QTEST_APPLESS_MAIN(WrittenDateTest)
#include "WrittenDateTest.moc"
