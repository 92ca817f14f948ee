#include "text/ChineseNumber.h"

#include <array>

namespace {

constexpr int kMaxNumber = 9999;

// The Chinese digits with their values; 〇 and 零 are both zero. The formal digits (大寫) that
// registers and certificates write, 參 also as 叁, stand for the same values. A switch, as
// the reader asks this of every character it reads.
std::optional<int> ChineseDigit(QChar c) {
    switch (c.unicode()) {
        case u'〇':
        case u'零':
            return 0;
        case u'一':
        case u'壹':
            return 1;
        case u'二':
        case u'貳':
            return 2;
        case u'三':
        case u'參':
        case u'叁':
            return 3;
        case u'四':
        case u'肆':
            return 4;
        case u'五':
        case u'伍':
            return 5;
        case u'六':
        case u'陸':
            return 6;
        case u'七':
        case u'柒':
            return 7;
        case u'八':
        case u'捌':
            return 8;
        case u'九':
        case u'玖':
            return 9;
        default:
            return std::nullopt;
    }
}

// The unit a character stands for: 十 (拾) 10, 百 (佰) 100, 千 (仟) 1000; 廿 and 卅 are two and
// three tens.
struct TUnit {
    int Unit = 0;
    int Count = 0;  // for 廿 and 卅, the tens they hold; 0 where a digit may stand before
};

std::optional<TUnit> UnitOf(QChar c) {
    switch (c.unicode()) {
        case u'十':
        case u'拾':
            return TUnit{10, 0};
        case u'百':
        case u'佰':
            return TUnit{100, 0};
        case u'千':
        case u'仟':
            return TUnit{1000, 0};
        case u'廿':
            return TUnit{10, 2};
        case u'卅':
            return TUnit{10, 3};
        default:
            return std::nullopt;
    }
}

std::optional<int> AsciiNumber(QStringView digits) {
    if (digits.size() > 4) return std::nullopt;
    int value = 0;
    for (const QChar c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

// 一九四九: each numeral a digit.
std::optional<int> DigitByDigit(QStringView numerals) {
    if (numerals.size() > 4) return std::nullopt;
    int value = 0;
    for (const QChar c : numerals) {
        const std::optional<int> digit = ChineseDigit(c);
        if (!digit) return std::nullopt;
        value = value * 10 + *digit;
    }
    return value;
}

// 三十八, 一百零一, 廿三: each digit before a unit smaller than the one before it, 零 for the
// units left out, the last digit the ones. Short spoken forms (一百五 for 150, 一百十) are
// not read: they would be guesses.
std::optional<int> WithUnits(QStringView numerals) {
    constexpr int kNoUnit = kMaxNumber + 1;
    int total = 0;
    int lastUnit = kNoUnit;
    std::optional<int> pending;  // a digit waiting for its unit
    bool zero = false;           // a 零 since the last unit
    for (const QChar c : numerals) {
        if (const std::optional<TUnit> unit = UnitOf(c)) {
            if (unit->Unit >= lastUnit) return std::nullopt;
            int count = 0;
            if (unit->Count > 0) {
                if (pending || zero) return std::nullopt;  // 二廿: 廿 and 卅 hold their tens
                count = unit->Count;
            } else if (pending) {
                count = *pending;
            } else if (total == 0 && !zero) {
                count = 1;  // 十二
            } else {
                return std::nullopt;  // 一百十
            }
            total += count * unit->Unit;
            lastUnit = unit->Unit;
            pending.reset();
            zero = false;
        } else if (const std::optional<int> digit = ChineseDigit(c)) {
            if (pending) return std::nullopt;  // two digits in a row
            const int value = *digit;
            if (value == 0) {
                if (zero || total == 0) return std::nullopt;
                zero = true;  // 一百零一
            } else {
                pending = value;
            }
        } else {
            return std::nullopt;
        }
    }
    if (zero && !pending) return std::nullopt;  // a 零 before nothing
    if (pending) {
        if (lastUnit > 10 && lastUnit != kNoUnit && !zero) return std::nullopt;  // 一百五
        if (lastUnit == 10 && zero) return std::nullopt;                         // 二十零五
        total += *pending;
    }
    return total;
}

}  // namespace

bool IsNumeral(QChar c) { return (c >= u'0' && c <= u'9') || ChineseDigit(c) || UnitOf(c); }

std::optional<int> NumberOf(QStringView numerals) {
    if (numerals.isEmpty()) return std::nullopt;
    if (numerals.front() >= u'0' && numerals.front() <= u'9') return AsciiNumber(numerals);
    bool hasUnit = false;
    for (const QChar c : numerals) hasUnit = hasUnit || UnitOf(c).has_value();
    const std::optional<int> value = hasUnit ? WithUnits(numerals) : DigitByDigit(numerals);
    if (!value || *value > kMaxNumber) return std::nullopt;
    return value;
}
