// The command's fast path for plain numeric dates against the general reader of written
// dates: every text that the fast path reads, the reader reads as the same date.
#include "cli/QuickDate.h"
#include "text/WrittenDate.h"

#include <QDate>
#include <QTest>

#include <string>
#include <vector>

namespace {

// Why the two differ on a text, or empty when they agree (or the fast path declines it).
QString Disagreement(const std::string& text, TNumbersAre numbers) {
    // QuickDate takes the reading as a bool, the reader as a TNumbersAre; both must be given the
    // same one or the comparison means nothing.
    const std::optional<TQuickDate> quick = QuickDate(text, numbers == TNumbersAre::Lunar);
    // A declined text counts as agreement, so callers that need the fast path to have read
    // something must check that themselves.
    if (!quick) return {};
    const TWrittenDate written = ReadWrittenDate(QString::fromStdString(text), numbers);
    if (quick->IsLunar) {
        // The fast path's result is compared as an ordinary month, so a leap month from the reader
        // would count as a disagreement.
        const TWrittenLunarDate expected{quick->Year, quick->Month, false, quick->Day};
        if (written.Lunar && *written.Lunar == expected) return {};
    } else if (written.Gregorian && *written.Gregorian == QDate(quick->Year, quick->Month, quick->Day)) {
        return {};
    }
    // The first arg call fills %1 and %2 together; each later one fills the lowest number left, so
    // the order of the calls must follow %3 to %6.
    return QStringLiteral("「%1」: the fast path reads %2 %3-%4-%5, the reader %6")
        .arg(QString::fromStdString(text), quick->IsLunar ? QStringLiteral("lunar") : QStringLiteral("Gregorian"))
        .arg(quick->Year)
        .arg(quick->Month)
        .arg(quick->Day)
        .arg(written.Gregorian ? written.Gregorian->toString(Qt::ISODate)
             : written.Lunar   ? QStringLiteral("a lunar date")
                               : written.Message);
}

}  // namespace

// Two checks that complement each other: Reads fixes which texts the fast path takes or declines,
// AgreesWithTheReader sweeps combinations and checks only that what it takes is right.
class QuickDateTest : public QObject {
    Q_OBJECT
private slots:
    // Texts the fast path must read, and texts it must leave to the reader.
    void Reads_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("lunar");
        // False means only that the fast path declines the text; the reader may still make a date
        // of it.
        QTest::addColumn<bool>("read");
        QTest::newRow("ISO") << "2001-06-21" << false << true;
        QTest::newRow("slashes") << "2001/6/21" << false << true;
        QTest::newRow("dots") << "2001.6.21" << false << true;
        QTest::newRow("29 February of a leap year") << "2000-02-29" << false << true;
        QTest::newRow("29 February of a common year") << "2001-02-29" << false << false;
        // 1900 divides by 100 but not by 400, so a rule of every fourth year would wrongly take
        // this text.
        QTest::newRow("1900 is no leap year") << "1900-02-29" << false << false;
        QTest::newRow("mixed separators") << "2001-6/21" << false << false;
        QTest::newRow("blank around") << " 2001-06-21" << false << false;
        QTest::newRow("two-digit year") << "01-06-21" << false << false;
        QTest::newRow("year 0") << "0000-01-01" << false << false;
        QTest::newRow("month 13") << "2001-13-01" << false << false;
        QTest::newRow("Chinese") << "2001年6月21日" << false << false;
        QTest::newRow("lunar numbers") << "65/8/12" << true << true;
        // The leading minus belongs to the year and must not be taken for a separator.
        QTest::newRow("lunar year -1") << "-1/8/19" << true << true;
        QTest::newRow("lunar with dashes") << "90-4-10" << true << true;
        // Lunar years are taken up to 100 and not at 0, so this row and the next lie just outside
        // the range.
        QTest::newRow("lunar year 101") << "101/1/1" << true << false;
        QTest::newRow("lunar year 0") << "0/1/1" << true << false;
        // A lunar month has at most 30 days, so 31 is declined here though it is a good Gregorian
        // day.
        QTest::newRow("lunar day 31") << "90/1/31" << true << false;
        QTest::newRow("lunar leap mark") << "65 閏8 12" << true << false;
        // The same text as the row "lunar numbers": the reading alone decides whether it is taken.
        QTest::newRow("lunar numbers read as Gregorian") << "65/8/12" << false << false;
        QTest::newRow("four-digit year in lunar mode") << "2001-06-21" << true << false;
    }
    void Reads() {
        QFETCH(QString, text);
        QFETCH(bool, lunar);
        QFETCH(bool, read);
        const std::string bytes = text.toStdString();
        // A failed QCOMPARE returns from the slot, so the two readers are compared only when the
        // fast path took or declined the text as expected.
        QCOMPARE(QuickDate(bytes, lunar).has_value(), read);
        const QString why = Disagreement(bytes, lunar ? TNumbersAre::Lunar : TNumbersAre::Gregorian);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // Every numeric text of the fast path's shape over years, months and days around the
    // edges, plain and zero-padded, each separator and pairs of them, in both readings.
    void AgreesWithTheReader() {
        // Zero-padded years such as "01", "065" and "0001" are listed here because the padding
        // below applies to the month and day only.
        const std::vector<std::string> years = {"0",    "1",    "-1",   "-2",   "01",   "065",  "65",   "99",
                                                "100",  "101",  "999",  "0001", "1000", "1911", "1912", "2000",
                                                "2001", "2011", "2012", "2100", "9999", "12345"};
        // Includes values just inside and outside the limits of months and days: 0 and 1, 12 and
        // 13, 28 to 32.
        const std::vector<int> numbers = {0, 1, 2, 9, 10, 12, 13, 28, 29, 30, 31, 32, 99};
        int checked = 0, read = 0;
        for (const TNumbersAre reading : {TNumbersAre::Gregorian, TNumbersAre::Lunar})
            for (const std::string& year : years)
                for (const int month : numbers)
                    for (const int day : numbers)
                        for (const std::string separators : {"--", "//", "..", "-/", "/."})
                            for (const bool padded : {false, true}) {
                                // Pads to two digits: 9 gives "09" when padded. From 10 up both
                                // forms are equal, so some texts are checked twice and counted
                                // twice.
                                const auto number = [&](int value) {
                                    return (padded && value < 10 ? "0" : "") + std::to_string(value);
                                };
                                const std::string text =
                                    year + separators[0] + number(month) + separators[1] + number(day);
                                ++checked;
                                if (QuickDate(text, reading == TNumbersAre::Lunar)) ++read;
                                const QString why = Disagreement(text, reading);
                                // The first disagreement ends the whole sweep, and its message
                                // names the text.
                                QVERIFY2(why.isEmpty(), qPrintable(why));
                            }
        qInfo("%d texts, %d of them read by the fast path, all as the reader reads them", checked, read);
        // Without this, a fast path that declined every text would pass, since declining counts as
        // agreement.
        QVERIFY(read > 0);
    }
};

// Makes a main without an application object, which these tests do not need. The .moc include
// after it is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_APPLESS_MAIN(QuickDateTest)
#include "QuickDateTest.moc"
