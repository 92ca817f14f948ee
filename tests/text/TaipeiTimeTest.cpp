// Taiwan's clocks by the system's time-zone data: the offset of a civil date and time, the
// minutes that the clocks skipped and those they showed twice (zdump -v Asia/Taipei lists the
// changes).
#include "text/TaipeiTime.h"

#include <QStringList>
#include <QTest>

namespace {

// "480", "540 DST", offsets earlier first and comma-separated, "" for a skipped minute.
QString Outcome(const std::vector<TTaipeiOffset>& offsets) {
    QStringList shown;
    // Offsets keep the order they were found in, so a row such as "540,480" also checks that the
    // earlier one comes first.
    for (const TTaipeiOffset& offset : offsets)
        shown << QString::number(offset.Minutes) + (offset.DaylightSaving ? QStringLiteral(" DST") : QString());
    return shown.join(u',');
}

}  // namespace

class TaipeiTimeTest : public QObject {
    Q_OBJECT

private slots:
    void offsets_data() {
        QTest::addColumn<QDate>("date");
        // Minutes since midnight by the clock in Taiwan: 14 * 60 + 30 is 14:30.
        QTest::addColumn<int>("minute");
        QTest::addColumn<QString>("offsets");
        QTest::newRow("2001, UTC+8") << QDate(2001, 6, 21) << 14 * 60 + 30 << "480";
        QTest::newRow("1912, UTC+8") << QDate(1912, 2, 18) << 0 << "480";
        QTest::newRow("1940, UTC+9 all year") << QDate(1940, 2, 5) << 7 * 60 << "540";
        QTest::newRow("1937-09-30, the last day of UTC+8") << QDate(1937, 9, 30) << 23 * 60 + 59 << "480";
        // The clocks went from 00:00 straight to 01:00, so no offset fits 00:30 and the list is
        // empty.
        QTest::newRow("1937-10-01 00:30, skipped") << QDate(1937, 10, 1) << 30 << "";
        QTest::newRow("1937-10-01 01:00, UTC+9") << QDate(1937, 10, 1) << 60 << "540";
        QTest::newRow("1945-09-21 00:30, twice") << QDate(1945, 9, 21) << 30 << "540,480";
        QTest::newRow("1945-09-21 01:00, UTC+8") << QDate(1945, 9, 21) << 60 << "480";
        QTest::newRow("1950 summer, daylight saving") << QDate(1950, 7, 1) << 12 * 60 << "540 DST";
        QTest::newRow("1950 winter") << QDate(1950, 12, 1) << 12 * 60 << "480";
        QTest::newRow("1979-07-01 00:30, skipped") << QDate(1979, 7, 1) << 30 << "";
        // At midnight the clocks went back to 23:00, so 23:30 came first at UTC+9 and an hour
        // later at UTC+8. The next row, 22:59, is the last minute before the repeated hour and has
        // one offset.
        QTest::newRow("1979-09-30 23:30, twice") << QDate(1979, 9, 30) << 23 * 60 + 30 << "540 DST,480";
        QTest::newRow("1979-09-30 22:59, daylight saving") << QDate(1979, 9, 30) << 22 * 60 + 59 << "540 DST";
        QTest::newRow("1980 summer, none") << QDate(1980, 7, 1) << 12 * 60 << "480";
    }
    void offsets() {
        QFETCH(QDate, date);
        QFETCH(int, minute);
        QFETCH(QString, offsets);
        const auto found = TaipeiOffsetsAt(date, minute);
        // An empty list means a skipped minute, while no value at all means that the zone data is
        // absent. The text used for the second matches no row, so a system without the data fails
        // with the reason shown.
        QCOMPARE(found ? Outcome(*found) : QStringLiteral("no time-zone data for Asia/Taipei (package tzdata)"),
                 offsets);
    }
};

QTEST_APPLESS_MAIN(TaipeiTimeTest)
#include "TaipeiTimeTest.moc"
