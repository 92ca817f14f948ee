// The date of a text pasted or dropped into the picker, without a window: the forms it
// takes, and the texts it refuses, which leave the picker's date as it was.
#include "text/PastedDate.h"

#include <QTest>

namespace {

// The picker's range, which Qt's date edit gives it.
const TDateRange kRange{QDate(1752, 9, 14), QDate(9999, 12, 31)};

// The order of the fields decides which short forms are taken: 6/21/2001 is read under kUs and
// refused under kTaiwan. M and d have no fixed width, so 6 and 06 both fit.
const QString kTaiwan = QStringLiteral("yyyy/M/d"), kUs = QStringLiteral("M/d/yyyy");

}  // namespace

// Two entry points share one range: PastedDate gives the date alone, and ReadPastedDate gives it
// with a message for a refusal or a note on the words skipped.
class PastedDateTest : public QObject {
    Q_OBJECT

private slots:
    void pasted_data() {
        QTest::addColumn<QString>("format");  // the picker's
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");  // invalid: refused
        // none is a null QDate, which equals any other null one, so a refused text has to give an
        // invalid date and not some default day.
        const QDate june21(2001, 6, 21), none;

        // As the picker shows it, with the separators that typing takes.
        QTest::newRow("as shown") << kTaiwan << "2001/6/21" << june21;
        QTest::newRow("as shown, leading zeros") << kTaiwan << "2001/06/01" << QDate(2001, 6, 1);
        // Without separators the fields are told apart by their width: 2001, 06 and 21.
        QTest::newRow("as shown, no separators") << kTaiwan << "20010621" << june21;
        QTest::newRow("month first") << kUs << "6/21/2001" << june21;
        QTest::newRow("month first, dashes") << kUs << "6-21-2001" << june21;
        // A text in another order than the picker's is refused even where only one order is
        // possible, as here, where 21 cannot be a month.
        QTest::newRow("month first, not the shown form") << kTaiwan << "6/21/2001" << none;
        QTest::newRow("day first, not the shown form") << kUs << "21/6/2001" << none;
        QTest::newRow("day first") << "dd.MM.yyyy"
                                   << "21.06.2001" << june21;
        // The quotes in the format mark text shown as it stands. The date must read with that text
        // and, in the next row, without it.
        QTest::newRow("text after the last field") << "d.MM.yyyy' г.'"
                                                   << "21.06.2001 г." << june21;
        QTest::newRow("text after the last field left out") << "d.MM.yyyy' г.'"
                                                            << "21.06.2001" << june21;
        QTest::newRow("blanks in the separators") << "yyyy. M. d."
                                                  << "2001. 6. 21." << june21;
        // U+200F is the invisible right-to-left mark. Here it belongs to the separators of both
        // the format and the text, and must not keep the digits from being read.
        QTest::newRow("the locale's own marks") << "d\u200F/M\u200F/yyyy"
                                                << "21\u200F/6\u200F/2001" << june21;

        // Year first, in any locale.
        QTest::newRow("ISO 8601") << kTaiwan << "2001-06-21" << june21;
        // Four digits in front settle the order as year, month, day, whatever order the picker
        // shows.
        QTest::newRow("ISO 8601, month first shown") << kUs << "2001-06-21" << june21;
        QTest::newRow("ISO 8601, day first shown") << "dd.MM.yyyy"
                                                   << "2001-06-21" << june21;
        QTest::newRow("dots") << kUs << "2001.06.21" << june21;
        QTest::newRow("blanks") << kUs << "2001 6 21" << june21;
        QTest::newRow("slashes") << kUs << "2001/6/21" << june21;

        // In Chinese, with a Gregorian or an ROC year.
        QTest::newRow("年月日") << kUs << "2001年6月21日" << june21;
        QTest::newRow("年月日, blanks") << kTaiwan << "2001 年 6 月 21 日" << june21;
        // ROC year n is n + 1911, so 90 gives 2001. Years before the first count back from 1912
        // without a year 0: 民國前1年 is 1911, and 民國0年 is refused below.
        QTest::newRow("ROC year") << kTaiwan << "民國90年6月21日" << june21;
        QTest::newRow("ROC year 1") << kTaiwan << "民國1年1月1日" << QDate(1912, 1, 1);
        QTest::newRow("ROC year 100") << kTaiwan << "民國100年12月31日" << QDate(2011, 12, 31);
        QTest::newRow("the year before ROC year 1") << kTaiwan << "民國前1年6月21日" << QDate(1911, 6, 21);

        // What is around it, and full-width characters.
        QTest::newRow("blanks around, a line break after") << kTaiwan << "  2001-06-21\n" << june21;
        QTest::newRow("tab before, CR LF after") << kTaiwan << "\t2001/6/21\r\n" << june21;
        QTest::newRow("full-width digits and slashes") << kTaiwan << "２００１／６／２１" << june21;
        QTest::newRow("full-width digits, 年月日") << kTaiwan << "民國９０年６月２１日" << june21;

        // Refused.
        QTest::newRow("empty") << kTaiwan << "" << none;
        QTest::newRow("blanks only") << kTaiwan << " \n" << none;
        QTest::newRow("words") << kTaiwan << "tomorrow" << none;
        QTest::newRow("a time after it") << kTaiwan << "2001-06-21T10:00" << none;
        // A line break after the date is dropped, but one between two dates refuses the text:
        // neither date is picked.
        QTest::newRow("two lines") << kTaiwan << "2001-06-21\n2002-01-01" << none;
        QTest::newRow("a letter after it") << kTaiwan << "2001/6/21x" << none;
        QTest::newRow("a number after it") << kTaiwan << "2001/6/21/5" << none;
        QTest::newRow("a separator before it") << kTaiwan << "/2001/6/21" << none;
        QTest::newRow("30 February") << kTaiwan << "2001-02-30" << none;
        QTest::newRow("month 13") << kTaiwan << "2001/13/5" << none;
        QTest::newRow("no day") << kTaiwan << "2001/12" << none;
        // A real date, but earlier than the start of kRange. It is refused, not moved to the
        // nearest day allowed.
        QTest::newRow("before the picker's range") << kTaiwan << "1700-01-01" << none;
        QTest::newRow("ROC year 0") << kTaiwan << "民國0年1月1日" << none;
        QTest::newRow("ROC year without 民國") << kTaiwan << "90/6/21" << none;
        QTest::newRow("day first where the year comes first") << kTaiwan << "21.06.2001" << none;
        QTest::newRow("day first where the month comes first") << kUs << "21/6/2001" << none;
        QTest::newRow("ISO 8601 with a two-digit year") << kTaiwan << "01-06-21" << none;

        // As records write them: the reader of written dates, with the picker's range.
        QTest::newRow("a Japanese era") << kUs << "大正5年3月2日" << QDate(1916, 3, 2);
        QTest::newRow("Chinese numerals") << kTaiwan << "民國三十八年六月十二日" << QDate(1949, 6, 12);
        // 元年 is year 1 of an era. 昭和 began on 25 December 1926, so this is its first day.
        QTest::newRow("元年") << kUs << "昭和元年12月25日" << QDate(1926, 12, 25);
        // The text does name a day, but a lunar one. It is refused here, not converted to a
        // Gregorian date.
        QTest::newRow("a lunar date") << kTaiwan << "民國六十五年閏八月十二日" << none;
        QTest::newRow("大寫") << kTaiwan << "大正拾貳年玖月壹日" << QDate(1923, 9, 1);
        // Unlike the x in 2001/6/21x, 生 is a word that records write after a date, so the date is
        // still taken.
        QTest::newRow("a word after it") << kTaiwan << "民國五十年三月五日生" << QDate(1961, 3, 5);
    }

    void pasted() {
        QFETCH(QString, format);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QCOMPARE(PastedDate(text, TDateFormat(format), kRange), date);
    }

    // A text that gives no date says why, in the window's words.
    void refused_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::newRow("a lunar date") << "臘月廿三"
                                      << "這是農曆日期：請貼到「年」「月」「日」欄";
        // Both ends of kRange are spelled out in this message, so a change of kRange needs a
        // change here too.
        QTest::newRow("before the range") << "1700-01-01"
                                          << "「西曆」欄的日期是1752年9月14日至9999年12月31日";
        // 昭和64年 is 1925 + 64 = 1989. The era ended on 7 January, one day before the date written,
        // and the message gives that date in its Gregorian form.
        QTest::newRow("outside its era") << "昭和64年1月8日"
                                         << "昭和年間為1926年12月25日至1989年1月7日，1989年1月8日不在其中";
        QTest::newRow("no date") << "明天"
                                 << "「明天」：看不懂「明天」";
    }
    void refused() {
        QFETCH(QString, text);
        QFETCH(QString, message);
        const TPastedDate pasted = ReadPastedDate(text, TDateFormat(kTaiwan), kRange);
        // The date is checked first: a message beside a valid date would not be a refusal.
        QVERIFY(!pasted.Date.isValid());
        QCOMPARE(pasted.Message, message);
    }

    // A date read past the words around it names them in the note line.
    void note_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("note");
        QTest::newRow("no words") << "民國五十年三月五日"
                                  << "";
        QTest::newRow("a word after") << "民國五十年三月五日生"
                                      << "已略過日期旁的「生」";
        // Each word gets its own brackets, in the order of the text, and the colon after 出生日期 is
        // not quoted as part of it.
        QTest::newRow("words before and after") << "出生日期：1961/3/5 生"
                                                << "已略過日期旁的「出生日期」「生」";
    }
    void note() {
        QFETCH(QString, text);
        QFETCH(QString, note);
        const TPastedDate pasted = ReadPastedDate(text, TDateFormat(kTaiwan), kRange);
        // The rows differ only in the words around one and the same date, so those words must not
        // change what is read.
        QCOMPARE(pasted.Date, QDate(1961, 3, 5));
        QCOMPARE(pasted.Note, note);
    }
};

QTEST_APPLESS_MAIN(PastedDateTest)
#include "PastedDateTest.moc"
