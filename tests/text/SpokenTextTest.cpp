// The texts of the month calendar, without a window: the lunar text under each day against
// the independent year table, the festivals, the lunar year beside the month, the caption of
// each page and the day as spoken.
#include "calendar/LunarDayCount.h"
#include "calendar/LunarNameTables.h"
#include "calendar/RocYear.h"
#include "text/SpokenText.h"
#include "text/Utf8Text.h"

#include <QDate>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cstdint>

namespace {

QString TextOf(const QDate& date) {
    const LunarCalendar::TLunarDayText text = LunarDayTextOf(date);
    if (text.Kind == LunarCalendar::TLunarDayTextKind::None) return QStringLiteral("-");
    return FromUtf8(text.Text);
}

// A lunar month of the engine, its ROC year and signed month (negative for a leap month), and
// the last day of a page that falls in it.
struct MonthOnPage {
    int32_t Year = 0, Month = 0;
    int32_t LastDay = 0;
    bool Holds(int32_t dayNumber) const {
        const LunarCalendar::TLunarYmd date = LunarCalendar::LunarOfDay(dayNumber);
        return date.Year == Year && date.Month == Month;
    }
};

// The caption that the days of a page call for, worked out a day at a time from the engine's
// lunar date of each day of the year table: the ROC year of the page, then each lunar month
// that one of its days falls in, in order, with its year and its length, counted by walking
// on to the month's last day.
QString CaptionOfTheDays(int year, int month) {
    using namespace LunarCalendar;
    const int rocYear = RocYearOf(year);
    QString caption =
        rocYear < 0 ? QStringLiteral("民國前%1年").arg(-rocYear) : QStringLiteral("民國%1年").arg(rocYear);
    const int32_t first = std::max(DayNumberOf(year, month, 1), kFirstTableDay);
    const int32_t last = std::min(DayNumberOf(year, month, QDate(year, month, 1).daysInMonth()), kLastTableDay);
    QList<MonthOnPage> months;
    for (int32_t day = first; day <= last; ++day) {
        if (months.isEmpty() || !months.back().Holds(day)) {
            const TLunarYmd date = LunarOfDay(day);
            months.append({date.Year, date.Month, day});
        }
        months.back().LastDay = day;
    }
    for (qsizetype i = 0; i < months.size(); ++i) {
        const MonthOnPage& lunar = months[i];
        int32_t end = lunar.LastDay;
        while (end < kLastTableDay && lunar.Holds(end + 1)) ++end;
        const int32_t length = LunarOfDay(end).Day;
        caption += (i == 0 ? QStringLiteral("　") : QStringLiteral("・")) + FromUtf8(YearStemName(lunar.Year)) +
                   FromUtf8(YearBranchName(lunar.Year)) + QStringLiteral("年") + FromUtf8(LunarMonthName(lunar.Month)) +
                   (length == 30 ? QStringLiteral("（大）") : QStringLiteral("（小）"));
    }
    return caption;
}

}  // namespace

class SpokenTextTest : public QObject {
    Q_OBJECT

private slots:
    // Every day of a month, as derived from tests/data/chinese-calendar-years-1911-2012.tsv:
    // "-" for a day outside the table, which shows its number alone; the solar terms'
    // days as lunar-javascript 1.7.7 places them (scripts/check-solar-terms compares it with
    // an independent computation for every day).
    void lunarText_data() {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("texts");
        QTest::newRow("January 1911: the first day of the table")
            << QDate(1911, 1, 1) << "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - 春節 初二";
        QTest::newRow("February 1912: 除夕 and 春節 of year 1")
            << QDate(1912, 2, 1)
            << "十四 十五 十六 十七 立春 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 除夕 春節 初二 雨水 "
               "初四 初五 初六 初七 初八 初九 初十 十一 十二";
        QTest::newRow("January 2001: 臘八, 小寒, 大寒, 除夕 on the 29th and 春節")
            << QDate(2001, 1, 1)
            << "初七 臘八 初九 初十 小寒 十二 十三 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 大寒 "
               "廿七 廿八 除夕 春節 初二 初三 初四 初五 初六 初七 初八";
        QTest::newRow("May 2001: 立夏, 小滿 and the leap month after month 4 begins")
            << QDate(2001, 5, 1)
            << "初九 初十 十一 十二 立夏 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 "
               "小滿 三十 閏四月 初二 初三 初四 初五 初六 初七 初八 初九";
        QTest::newRow("June 2001: 芒種, 夏至 on the first of month 5, and 端午")
            << QDate(2001, 6, 1)
            << "初十 十一 十二 十三 芒種 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 "
               "夏至 初二 初三 初四 端午 初六 初七 初八 初九 初十";
        QTest::newRow("June 2009: the 5th of the leap month 5 is no 端午")
            << QDate(2009, 6, 1)
            << "初九 初十 十一 十二 芒種 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 "
               "夏至 三十 閏五月 初二 初三 初四 初五 初六 初七 初八";
        QTest::newRow("September 2006: the 15th of the leap month 7 is no 中元")
            << QDate(2006, 9, 1)
            << "初九 初十 十一 十二 十三 十四 十五 白露 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 "
               "廿九 八月 秋分 初三 初四 初五 初六 初七 初八 初九";
        QTest::newRow("October 1995: the 15th of the leap month 8 is no 中秋; 霜降 on the first of month 9")
            << QDate(1995, 10, 1)
            << "初七 初八 初九 初十 十一 十二 十三 十四 寒露 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 "
               "廿七 廿八 廿九 霜降 初二 初三 初四 初五 初六 初七 初八";
        QTest::newRow("February 2002: 除夕 on the 30th of month 12, 元宵")
            << QDate(2002, 2, 1)
            << "二十 廿一 廿二 立春 廿四 廿五 廿六 廿七 廿八 廿九 除夕 春節 初二 初三 初四 初五 初六 初七 雨水 初九 "
               "初十 十一 十二 十三 十四 元宵 十六 十七";
        QTest::newRow("January 2012: 臘八, 除夕 on the 29th, the last day of the table")
            << QDate(2012, 1, 1)
            << "臘八 初九 初十 十一 十二 小寒 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 "
               "大寒 除夕 - - - - - - - - -";
    }

    void lunarText() {
        QFETCH(QDate, month);
        QFETCH(QString, texts);
        const QStringList expected = texts.split(u' ');
        QCOMPARE(expected.size(), month.daysInMonth());
        for (int day = 1; day <= month.daysInMonth(); ++day) {
            const QDate date(month.year(), month.month(), day);
            QVERIFY2(TextOf(date) == expected[day - 1],
                     qPrintable(date.toString(Qt::ISODate) + QStringLiteral(": ") + TextOf(date)));
        }
    }

    void festivalsAreMarked_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("festival");
        QTest::newRow("中秋 2002") << QDate(2002, 9, 21) << true;
        QTest::newRow("除夕 2012") << QDate(2012, 1, 22) << true;
        QTest::newRow("七夕 2006") << QDate(2006, 7, 31) << true;
        QTest::newRow("閏七月初七 2006") << QDate(2006, 8, 30) << false;
        QTest::newRow("八月 begins 2002") << QDate(2002, 9, 7) << false;
    }

    void festivalsAreMarked() {
        QFETCH(QDate, date);
        QFETCH(bool, festival);
        QCOMPARE(LunarDayTextOf(date).Kind == LunarCalendar::TLunarDayTextKind::Festival, festival);
    }

    void yearCaption_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first day of the table") << QDate(1911, 1, 30) << "辛亥年 豬";
        QTest::newRow("before the new year of year 1") << QDate(1912, 2, 17) << "辛亥年 豬";
        QTest::newRow("new year of year 1") << QDate(1912, 2, 18) << "壬子年 鼠";
        QTest::newRow("2001") << QDate(2001, 6, 21) << "辛巳年 蛇";
        QTest::newRow("last day of the table") << QDate(2012, 1, 22) << "辛卯年 兔";
        QTest::newRow("after the table") << QDate(2012, 1, 23) << "";
    }

    void yearCaption() {
        QFETCH(QDate, date);
        QFETCH(QString, caption);
        QCOMPARE(LunarYearCaption(date), caption);
    }

    // The ROC year and the lunar months that the month's days fall in, with their lengths, as
    // tests/data/chinese-calendar-years-1911-2012.tsv gives them; within the table only.
    void pageCaption_data() {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the table's first page") << QDate(1911, 1, 1) << "民國前1年　辛亥年正月（大）";
        QTest::newRow("ROC year 1 across its new year")
            << QDate(1912, 2, 1) << "民國1年　辛亥年十二月（大）・壬子年正月（大）";
        QTest::newRow("January 2001 across 除夕 and 春節")
            << QDate(2001, 1, 1) << "民國90年　庚辰年十二月（小）・辛巳年正月（大）";
        QTest::newRow("a leap month") << QDate(2001, 5, 1) << "民國90年　辛巳年四月（大）・辛巳年閏四月（小）";
        QTest::newRow("February 2011") << QDate(2011, 2, 1) << "民國100年　庚寅年十二月（大）・辛卯年正月（大）";
        QTest::newRow("the table's last page") << QDate(2012, 1, 1) << "民國101年　辛卯年十二月（小）";
        QTest::newRow("after the table") << QDate(2012, 2, 1) << "民國101年";
    }

    void pageCaption() {
        QFETCH(QDate, month);
        QFETCH(QString, caption);
        QCOMPARE(CalendarPageCaption(month.year(), month.month()), caption);
    }

    void spokenDay_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("solar term on the first of a month")
            << QDate(2001, 6, 21) << "2001年6月21日 星期四，農曆五月初一，乙卯日，夏至";
        QTest::newRow("the day after it") << QDate(2001, 6, 22) << "2001年6月22日 星期五，農曆五月初二，丙辰日";
        QTest::newRow("first of a month") << QDate(2001, 7, 21) << "2001年7月21日 星期六，農曆六月初一，乙酉日";
        QTest::newRow("leap month") << QDate(2001, 6, 1) << "2001年6月1日 星期五，農曆閏四月初十，乙未日";
        QTest::newRow("festival") << QDate(2001, 6, 25) << "2001年6月25日 星期一，農曆五月初五，己未日，端午";
        QTest::newRow("outside the table") << QDate(2012, 1, 23) << "2012年1月23日 星期一";
    }

    void spokenDay() {
        QFETCH(QDate, date);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenCalendarDay(date), spoken);
    }

    // The line under the results: the note first, then the day's 干支, festival and solar term.
    void resultLine_data() {
        QTest::addColumn<QString>("note");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        const QString note = QStringLiteral("民國90年六月只有29天：六月三十日算作七月初一");
        QTest::newRow("solar term") << QString() << QDate(2001, 6, 21) << "乙卯日・夏至"
                                    << "乙卯日，夏至";
        QTest::newRow("a plain day") << QString() << QDate(2001, 6, 22) << "丙辰日"
                                     << "丙辰日";
        QTest::newRow("festival") << QString() << QDate(2001, 6, 25) << "己未日・端午"
                                  << "己未日，端午";
        QTest::newRow("new year's eve, last of the table") << QString() << QDate(2012, 1, 22) << "壬午日・除夕"
                                                           << "壬午日，除夕";
        QTest::newRow("a term after the table's last day") << QString() << QDate(2012, 12, 21) << "丙辰日・冬至"
                                                           << "丙辰日，冬至";
        QTest::newRow("a note before it") << note << QDate(2001, 8, 19) << note + "　甲寅日" << note + "。甲寅日";
    }

    void resultLine() {
        QFETCH(QString, note);
        QFETCH(QDate, date);
        const TResultLine line = ResultLine(note, date);
        QTEST(line.Shown, "shown");
        QTEST(line.Spoken, "spoken");
    }

    // Every page of the year table names the lunar months of its days, no more and no fewer:
    // a page whose next month begins on a lunar 初一 (August 1913, May 1916, January 1919...)
    // names none of the month that begins the day after it.
    void pageCaptionNamesTheMonthsOfItsDays() {
        QStringList wrongPages;
        QString first;
        for (QDate page(1911, 1, 1); page <= QDate(2012, 1, 1); page = page.addMonths(1)) {
            const QString shown = CalendarPageCaption(page.year(), page.month());
            const QString due = CaptionOfTheDays(page.year(), page.month());
            if (shown == due) continue;
            wrongPages << page.toString(QStringLiteral("yyyy-MM"));
            if (first.isEmpty()) first = shown + QStringLiteral(" where its days call for ") + due;
        }
        QVERIFY2(wrongPages.isEmpty(), qPrintable(QStringLiteral("%1 pages wrong (%2), the first: %3")
                                                      .arg(wrongPages.size())
                                                      .arg(wrongPages.join(u' '), first)));
    }
};

QTEST_MAIN(SpokenTextTest)
#include "SpokenTextTest.moc"
