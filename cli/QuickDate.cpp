/*
 * Scans one date from left to right with a single cursor and gives nothing at the first piece that
 * does not fit. The caller's flag chooses how wide the year may be and which range checks the
 * three numbers must pass.
 */
#include "cli/QuickDate.h"

#include "calendar/GregorianCalendar.h"

#include <cstddef>

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool IsSeparator(char c) { return c == '-' || c == '/' || c == '.'; }

// Reads 1..maxDigits digits at `at`; the value, or nothing.
std::optional<int32_t> Digits(std::string_view text, std::size_t& at, std::size_t minDigits, std::size_t maxDigits) {
    int32_t value = 0;
    std::size_t count = 0;
    while (at < text.size() && IsDigit(text[at]) && count < maxDigits) {
        value = value * 10 + (text[at] - '0');
        ++at;
        ++count;
    }
    // A digit still waiting means the number is too long: "20011-6-21" is declined, not cut after
    // 2001.
    if (count < minDigits || (at < text.size() && IsDigit(text[at]))) return std::nullopt;
    return value;
}

}  // namespace

std::optional<TQuickDate> QuickDate(std::string_view text, bool numbersAreLunar) {
    std::size_t at = 0;
    // A leading minus is a sign only for lunar numbers; in "-1-8-19" the later ones are
    // separators.
    const bool negative = numbersAreLunar && !text.empty() && text[0] == '-';
    if (negative) ++at;
    const std::optional<int32_t> year = numbersAreLunar ? Digits(text, at, 1, 3) : Digits(text, at, 4, 4);
    if (!year || at >= text.size() || !IsSeparator(text[at])) return std::nullopt;
    const char separator = text[at++];
    const std::optional<int32_t> month = Digits(text, at, 1, 2);
    if (!month || at >= text.size() || text[at] != separator) return std::nullopt;
    ++at;
    const std::optional<int32_t> day = Digits(text, at, 1, 2);
    if (!day || at != text.size() || *month < 1 || *month > 12 || *day < 1) return std::nullopt;
    if (numbersAreLunar) {
        const int32_t rocYear = negative ? -*year : *year;
        // Year 0 and -2 are declined here.
        const bool yearInTable = rocYear == -1 || (rocYear >= 1 && rocYear <= 100);
        // Written without leading zeros, as the window writes the lunar year.
        if (!yearInTable || (text[negative ? 1 : 0] == '0') || *day > 30) return std::nullopt;
        return TQuickDate{true, rocYear, *month, *day};
    }
    // The month was checked above, so it is a valid index. February 2000 gives 28 + 1 = 29.
    const int32_t monthDays = LunarCalendar::kCommonYearMonthDays[static_cast<std::size_t>(*month)] +
                              (*month == 2 && LunarCalendar::IsGregorianLeapYear(*year) ? 1 : 0);
    if (*year < 1 || *day > monthDays) return std::nullopt;
    return TQuickDate{false, *year, *month, *day};
}
