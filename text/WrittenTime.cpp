/*
 * Takes a text apart into a date part and the time of day at its end. The plain form of the text
 * is tried against three patterns in turn: digits with a colon, numerals with 時 or 點, and a lone
 * branch character. The first two feed shared steps that turn the period word and hour into
 * minutes from midnight; the third ends at once with a branch number. A refused time gives a
 * Message and leaves Time unset.
 */
#include "text/WrittenTime.h"

#include "text/ChineseNumber.h"
#include "text/HalfWidth.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

// The part of the day that a word before the hour names, and how it moves a 12-hour clock.
enum class TPeriod : unsigned char { None, Morning, Noon, Afternoon };

TPeriod PeriodOf(const QString& word) {
    static const QStringList morning = {QStringLiteral("上午"), QStringLiteral("凌晨"), QStringLiteral("清晨"),
                                        QStringLiteral("早上"), QStringLiteral("AM")};
    static const QStringList afternoon = {QStringLiteral("下午"), QStringLiteral("傍晚"), QStringLiteral("晚上"),
                                          QStringLiteral("夜間"), QStringLiteral("夜裡"), QStringLiteral("PM")};
    if (word.isEmpty()) return TPeriod::None;
    if (morning.contains(word, Qt::CaseInsensitive)) return TPeriod::Morning;
    if (afternoon.contains(word, Qt::CaseInsensitive)) return TPeriod::Afternoon;
    // What is left over counts as noon, so a word added to the period pattern must also join a
    // list above, or it is read as 中午.
    return TPeriod::Noon;  // 中午
}

// The hour of a day (0..23) that an hour written after a period word means, or -1.
int HourOfDay(int hour, TPeriod period) {
    switch (period) {
        case TPeriod::None:
            return hour <= 23 ? hour : -1;
        case TPeriod::Morning:
            return hour <= 11 ? hour : -1;
        case TPeriod::Noon:
            // Noon spans 11 to 14 o'clock: 11 and 12 stay, 1 and 2 become 13 and 14, and 中午3時
            // gives -1.
            return hour == 11 || hour == 12 ? hour : (hour >= 1 && hour <= 2 ? hour + 12 : -1);
        case TPeriod::Afternoon:
            return hour >= 1 && hour <= 11 ? hour + 12 : -1;
    }
    return -1;
}

std::optional<int> Number(QString numerals) {
    numerals.replace(u'兩', u'二');
    return NumberOf(numerals);
}

// The position is the branch number (未 is 7), so the order must stay.
const QString kHourBranches = QStringLiteral("子丑寅卯辰巳午未申酉戌亥");

}  // namespace

TDateAndTime SplitTimeOfDay(const QString& text) {
    const QString plain = HalfWidth(text).trimmed();
    // This is one capture group; the group numbers used below count on it.
    static const QString period = QStringLiteral("(上午|下午|凌晨|清晨|早上|中午|傍晚|晚上|夜間|夜裡)?");
    static const QString numerals = QStringLiteral("([0-9〇零一二兩三四五六七八九十]+)");
    // The lazy first group stops as early as it can, so the hour gets both digits of 14:30 and a
    // period word stays out of the date.
    static const QRegularExpression clock(QStringLiteral("^(.*?)[\\sT]*") + period +
                                              QStringLiteral("\\s*(\\d{1,2}):(\\d{2})(?::\\d{2})?") +
                                              QStringLiteral("\\s*(AM|PM)?$"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression chinese(
        QStringLiteral("^(.*?)\\s*") + period + QStringLiteral("\\s*") + numerals + QStringLiteral("\\s*[時时點点]") +
        QStringLiteral("(?:\\s*(半)|\\s*") + numerals +
        QStringLiteral("\\s*分)?(?:\\s*[0-9〇零一二三四五六七八九十]+\\s*秒)?\\s*整?$"));
    static const QRegularExpression branch(QStringLiteral("^(.*?)\\s*([子丑寅卯辰巳午未申酉戌亥])[時时]$"));

    TDateAndTime split;
    split.DateText = plain;
    QString periodWord, hourText, minuteText;
    QRegularExpressionMatch match;
    // The last match outlives the chain of tests; the shared steps below still read its first
    // group.
    const auto matches = [&](const QRegularExpression& pattern) {
        match = pattern.match(plain);
        return match.hasMatch();
    };
    if (matches(clock)) {
        // A period on both sides is refused even when the two agree, as in 下午2:30 PM.
        if (!match.captured(2).isEmpty() && !match.captured(5).isEmpty()) {
            split.DateText = match.captured(1).trimmed();
            split.Message = QStringLiteral("「%1」：上下午只要寫一次").arg(plain.mid(match.capturedStart(2)));
            return split;
        }
        periodWord = match.captured(2).isEmpty() ? match.captured(5) : match.captured(2);
        hourText = match.captured(3);
        minuteText = match.captured(4);
    } else if (matches(chinese)) {
        periodWord = match.captured(2);
        hourText = match.captured(3);
        minuteText = !match.captured(4).isEmpty() ? QStringLiteral("30") : match.captured(5);
    } else if (matches(branch)) {
        split.DateText = match.captured(1).trimmed();
        split.Time = TWrittenTime{std::nullopt, static_cast<int>(kHourBranches.indexOf(match.captured(2)))};
        return split;
    } else {
        // No time found: the whole text stays in DateText, and Message stays empty.
        return split;
    }
    split.DateText = match.captured(1).trimmed();
    const QString written = plain.mid(match.capturedEnd(1)).trimmed();
    const std::optional<int> hour = Number(hourText);
    const std::optional<int> minute = minuteText.isEmpty() ? std::optional<int>(0) : Number(minuteText);
    const TPeriod when = PeriodOf(periodWord);
    // Tested before HourOfDay, which would give -1 for this 12 and so the vaguer message below.
    if (hour && *hour == 12 && (when == TPeriod::Morning || when == TPeriod::Afternoon)) {
        split.Message = QStringLiteral("「%1」可以是中午或午夜：請寫「中午12時」或「凌晨0時」").arg(written);
        return split;
    }
    const int hourOfDay = hour ? HourOfDay(*hour, when) : -1;
    if (hourOfDay < 0 || !minute || *minute > 59) {
        split.Message = QStringLiteral("「%1」不是一天裡的時刻").arg(written);
        return split;
    }
    // 下午2時30分 gives (2 + 12) * 60 + 30 = 870, the same as 14:30.
    split.Time = TWrittenTime{hourOfDay * 60 + *minute, -1};
    return split;
}
