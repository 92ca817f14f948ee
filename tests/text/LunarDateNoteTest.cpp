// The note beside 轉西曆's result for a lunar date that does not exist. The years' months, from
// the independent table in tests/data: 民國65年 (1976) has 閏八月 of 29 days; 民國90年 (2001)
// 閏四月 of 29 days and a 六月 of 29; 民國91年 (2002) no leap month, 五月 and 八月 of 29 days.
#include "calendar/LunarCalendar.h"
#include "text/LunarDateNote.h"

#include <QTest>

class LunarDateNoteTest : public QObject {
    Q_OBJECT

private slots:
    void note_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("note");
        QTest::newRow("a day that exists") << 65 << 8 << false << 12 << QString();
        QTest::newRow("a leap month that exists") << 65 << 8 << true << 29 << QString();
        QTest::newRow("past the month's end")
            << 90 << 6 << false << 30 << QStringLiteral("民國90年六月只有29天：六月三十日算作七月初一");
        QTest::newRow("past the leap month's end")
            << 90 << 4 << true << 30 << QStringLiteral("民國90年閏四月只有29天：閏四月三十日算作五月初一");
        QTest::newRow("a year without a leap month")
            << 91 << 8 << true << 12 << QStringLiteral("民國91年沒有閏月：閏月未計");
        QTest::newRow("no leap month, day past the end")
            << 91 << 8 << true << 30 << QStringLiteral("民國91年沒有閏月，八月只有29天：閏八月三十日算作九月初一");
        // The count adds the length of the year's own leap month's regular month (30 days for
        // 四月) before the asked month: one day on from the same day of 八月.
        QTest::newRow("another month's leap")
            << 90 << 8 << true << 12 << QStringLiteral("民國90年只有閏四月：閏八月十二日算作八月十三");
        QTest::newRow("month 0") << 90 << 0 << false << 5 << QStringLiteral("農曆沒有0月：0月初五算作正月初五");
        QTest::newRow("month 13") << 65 << 13 << false << 1 << QStringLiteral("農曆沒有13月：13月初一算作次年正月初一");
        QTest::newRow("day 0") << 91 << 6 << false << 0 << QStringLiteral("日子從初一算起：六月0日算作五月廿九");
        // Across the last month of 民國前1年 (30 days, to 17 February 1912): the next year is
        // 民國1年, as there is no year 0, both ways.
        QTest::newRow("past the last month of 民國前1年")
            << -1 << 12 << false << 31 << QStringLiteral("民國前1年十二月只有30天：十二月31日算作次年正月初一");
        QTest::newRow("month 13 of 民國前1年")
            << -1 << 13 << false << 1 << QStringLiteral("農曆沒有13月：13月初一算作次年正月初一");
        QTest::newRow("day 0 of 民國1年")
            << 1 << 1 << false << 0 << QStringLiteral("日子從初一算起：正月0日算作民國前1年十二月三十");
        QTest::newRow("a year without a record") << 200 << 1 << false << 1 << QString();
        QTest::newRow("a month beyond 13") << 90 << 14 << false << 1 << QString();
    }
    void note() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, leap);
        QFETCH(int, day);
        QFETCH(QString, note);
        LunarCalendar::TLunarDate asked;
        asked.Year = year;
        asked.Month = month;
        asked.IsLeapMonth = leap;
        asked.Day = day;
        QCOMPARE(LunarDateNote(asked), note);
    }

    // The command's message for the same dates: what does not exist, and what the window
    // would count it as, never as if it had been counted.
    void refusal_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("refusal");
        QTest::newRow("a day that exists") << 65 << 8 << false << 12 << QString();
        QTest::newRow("past the month's end")
            << 90 << 6 << false << 30
            << QStringLiteral("民國90年六月只有29天：沒有六月三十日（視窗的轉西曆會往後算作七月初一）");
        QTest::newRow("a year without a leap month")
            << 91 << 8 << true << 12 << QStringLiteral("民國91年沒有閏月：沒有閏八月十二日（視窗的轉西曆會不計閏月）");
        QTest::newRow("past the table's end")
            << 100 << 12 << false << 30
            << QStringLiteral("民國100年十二月只有29天：沒有十二月三十日（視窗的轉西曆往後算會超出年表）");
    }
    void refusal() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(bool, leap);
        QFETCH(int, day);
        QFETCH(QString, refusal);
        LunarCalendar::TLunarDate asked;
        asked.Year = year;
        asked.Month = month;
        asked.IsLeapMonth = leap;
        asked.Day = day;
        QCOMPARE(LunarDateRefusal(asked), refusal);
    }
};

QTEST_APPLESS_MAIN(LunarDateNoteTest)
#include "LunarDateNoteTest.moc"
