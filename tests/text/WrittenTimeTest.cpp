// Times of day as birth records write them after a date: one table of texts, the date that
// the date reader makes of what comes before the time, and the time.
#include "text/WrittenDate.h"
#include "text/WrittenTime.h"

#include <QTest>

namespace {

// "2001-06-21" or "90 5 1" (a lunar date: ROC year, month, day) for the date part; "message".
QString DateOutcome(const QString& text) {
    const TWrittenDate read = ReadWrittenDate(text);
    if (read.Gregorian) return read.Gregorian->toString(Qt::ISODate);
    if (read.Lunar && read.Lunar->Year)
        return QStringLiteral("%1 %2 %3").arg(*read.Lunar->Year).arg(read.Lunar->Month).arg(read.Lunar->Day);
    return QStringLiteral("message");
}

// "14:30", "未時", "-" for no time, "message" for a time refused.
QString TimeOutcome(const TDateAndTime& split) {
    if (!split.Message.isEmpty()) return QStringLiteral("message");
    if (!split.Time) return QStringLiteral("-");
    if (split.Time->Minute)
        return QStringLiteral("%1:%2")
            .arg(*split.Time->Minute / 60, 2, 10, QChar(u'0'))
            .arg(*split.Time->Minute % 60, 2, 10, QChar(u'0'));
    return QString(QStringLiteral("子丑寅卯辰巳午未申酉戌亥").at(split.Time->Branch)) + QStringLiteral("時");
}

}  // namespace

class WrittenTimeTest : public QObject {
    Q_OBJECT

private slots:
    void split_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QString>("time");
        // clang-format off
        const struct { const char16_t* text; const char16_t* date; const char16_t* time; } rows[] = {
            // clocks of 24 hours, with the date's own separators kept apart
            {u"2001-06-21 14:30", u"2001-06-21", u"14:30"},
            {u"2001-06-21T14:30:59", u"2001-06-21", u"14:30"},
            {u"2001/6/21 0:05", u"2001-06-21", u"00:05"},
            {u"2001-06-21 23:59", u"2001-06-21", u"23:59"},
            {u"２００１－０６－２１　１４：３０", u"2001-06-21", u"14:30"},
            {u"2001-06-21 2:30 PM", u"2001-06-21", u"14:30"},
            {u"2001-06-21 2:30am", u"2001-06-21", u"02:30"},
            // Chinese: the part of the day, 時 or 點, 分 or 半, numerals
            {u"民國90年6月21日下午2時30分", u"2001-06-21", u"14:30"},
            {u"民國90年6月21日14時30分", u"2001-06-21", u"14:30"},
            {u"民國90年6月21日 下午 2點半", u"2001-06-21", u"14:30"},
            {u"民國九十年六月二十一日下午兩點", u"2001-06-21", u"14:00"},
            {u"民國90年6月21日凌晨0時15分", u"2001-06-21", u"00:15"},
            {u"民國90年6月21日上午11時", u"2001-06-21", u"11:00"},
            {u"民國90年6月21日中午12時", u"2001-06-21", u"12:00"},
            {u"民國90年6月21日中午1時", u"2001-06-21", u"13:00"},
            {u"民國90年6月21日晚上11時59分", u"2001-06-21", u"23:59"},
            {u"民國90年6月21日下午二時三十分十秒", u"2001-06-21", u"14:30"},
            {u"2001年6月21日8時整", u"2001-06-21", u"08:00"},
            // a 時辰 alone, after a lunar or a Gregorian date
            {u"民國九十年五月初一未時", u"90 5 1", u"未時"},
            {u"民國90年五月初一子時", u"90 5 1", u"子時"},
            {u"2001年6月21日亥时", u"2001-06-21", u"亥時"},
            // no time: the text is the date's own
            {u"2001-06-21", u"2001-06-21", u"-"},
            {u"民國90年6月21日", u"2001-06-21", u"-"},
            {u"2001 6 21", u"2001-06-21", u"-"},
            // refused: no such time, or noon and midnight alike
            {u"2001-06-21 24:00", u"2001-06-21", u"message"},
            {u"2001-06-21 14:60", u"2001-06-21", u"message"},
            {u"2001-06-21 13:00 PM", u"2001-06-21", u"message"},
            {u"民國90年6月21日上午12時", u"2001-06-21", u"message"},
            {u"民國90年6月21日下午12時30分", u"2001-06-21", u"message"},
            {u"民國90年6月21日上午13時", u"2001-06-21", u"message"},
            {u"民國90年6月21日下午2:30PM", u"2001-06-21", u"message"},
        };
        // clang-format on
        for (const auto& row : rows)
            QTest::newRow(QString::fromUtf16(row.text).toUtf8().constData())
                << QString::fromUtf16(row.text) << QString::fromUtf16(row.date) << QString::fromUtf16(row.time);
    }
    void split() {
        QFETCH(QString, text);
        QFETCH(QString, date);
        QFETCH(QString, time);
        const TDateAndTime split = SplitTimeOfDay(text);
        QCOMPARE(TimeOutcome(split), time);
        QCOMPARE(DateOutcome(split.DateText), date);
    }
};

QTEST_APPLESS_MAIN(WrittenTimeTest)
#include "WrittenTimeTest.moc"
