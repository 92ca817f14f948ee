// The lunar year table: one record for each lunar year whose new year falls in 1911..2011.
//
// Source: the printed Taiwanese year table of ROC years 1..100, with seven records corrected
// and the record of 1911 (ROC year -1, 辛亥) added. Every record agrees with the Chinese
// calendar as computed by the Calendrical Calculations algorithm (see
// tests/data/chinese-calendar-years-1911-2012.tsv).
// Corrected records (ROC year: printed -> here):
//    5: 131386034 -> 133434033   new year 3 Feb 1916, not 4 Feb
//   19: 061623129 -> 061622129   month 12 of 1930/31 has 29 days
//   21: 133402036 -> 133749036   the month sizes of 1932 (the printed ones repeat 1931's)
//   22: 051769125 -> 051705225   leap month 5 of 1933 has 30 days and month 6 29: the new
//                                moon fell on 23 Jul 1933 at 00:03 (UTC+8), so month 6 begins then
//   32: 131130035 -> 131386035   month 4 of 1943 has 30 days
//   42: 131210044 -> 131242044   month 7 of 1953 starts 10 Aug, not 9 Aug
//   78: 132359036 -> 132391036   month 7 of 1989 starts 2 Aug, not 1 Aug
//
// Record format, nine decimal digits:
//   1-2  leap month: the regular month (2..10) that the leap month follows; 13 for none
//   3-6  month-size mask: bit 11 (2048) is month 1 ... bit 0 (1) is month 12; set = 30 days
//   7    leap month size: 0 none, 1 29 days, 2 30 days
//   8-9  new-year offset: days from 1 January to the lunar new year (20..50)
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// Row 0 is ROC year -1 (1911); row y is ROC year y for y = 1..100.
inline constexpr std::array<std::string_view, 101> LunarYearInfo = {
    "062651129",                                                                   // -1  1911
    "132637048", "133365036", "053365225", "132900044", "133434033",               //  1  1912
    "022778122", "132395041", "071175231", "131175050", "132635038",               //  6  1917
    "052891127", "131701046", "131748035", "042741223", "130694043",               // 11  1922
    "132391032", "021327122", "131175040", "061622129", "133402047",               // 16  1927
    "133749036", "051705225", "131453044", "130694034", "032158223",               // 21  1932
    "132350041", "073213230", "133221049", "133402038", "063466226",               // 26  1937
    "132901045", "131386035", "042651224", "130605043", "132349032",               // 31  1942
    "023371121", "132709040", "072901128", "131738047", "132901036",               // 36  1947
    "051333226", "131242044", "132651033", "031111223", "131323042",               // 41  1952
    "082714130", "133733048", "131706038", "062794127", "132741045",               // 46  1957
    "131206035", "042734124", "132647043", "131318032", "033878120",               // 51  1962
    "133477039", "071461129", "131386047", "132413036", "051245126",               // 56  1967
    "131197045", "132637033", "043405122", "133365041", "083413130",               // 61  1972
    "132900048", "132922037", "062394227", "132395046", "131179035",               // 66  1977
    "042711124", "132635043", "102855132", "131701050", "131748039",               // 71  1982
    "062804128", "132742047", "132391036", "051199126", "131175045",               // 76  1987
    "131611034", "031866122", "133749040", "081717130", "131452049",               // 81  1992
    "132742037", "052413127", "132350046", "133222035", "043477123",               // 86  1997
    "133402042", "133493031", "021877121", "131386039", "072747128",               // 91  2002
    "130605048", "132349037", "053243125", "132709044", "132890033",               // 96  2007
};

inline constexpr int32_t kFirstLunarYear = -1;   // ROC year of the first record
inline constexpr int32_t kLastLunarYear = 100;   // ROC year of the last record
inline constexpr int32_t kNoLeapMonth = 13;      // LeapMonth of a year without a leap month

// The row of a lunar year in LunarYearInfo, or -1 when the table has no record for it.
constexpr int32_t LunarYearRow(int32_t year) {
    if (year == kFirstLunarYear) return 0;
    if (year >= 1 && year <= kLastLunarYear) return year;
    return -1;
}

// The lunar year before `year` (there is no year 0).
constexpr int32_t PreviousLunarYear(int32_t year) { return year == 1 ? -1 : year - 1; }

// The Gregorian year in which the new year of ROC year `year` falls (year -1 is 1911).
constexpr int32_t GregorianYearOf(int32_t year) { return year > 0 ? year + 1911 : year + 1912; }

constexpr bool IsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int32_t DaysOfGregorianYear(int32_t year) { return IsLeapYear(year) ? 366 : 365; }

// Days of the Gregorian months of a common year, indexed 1..12 (entry 0 unused).
inline constexpr std::array<int32_t, 13> kCommonYearMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// Month lengths, indexed 1..12 (entry 0 is unused), from a month-size mask.
constexpr std::array<int32_t, 13> MonthDaysFromMask(int32_t mask) {
    std::array<int32_t, 13> days{};
    for (int32_t month = 12; month >= 1; --month) {
        days[static_cast<std::size_t>(month)] = (mask % 2 != 0) ? 30 : 29;
        mask /= 2;
    }
    return days;
}

// Days of the regular months before each month: entry m (1..13) holds the days of months
// 1 .. m - 1, so entry 13 is the twelve months together; entry 0, like entry 1, is 0.
constexpr std::array<int32_t, 14> DaysBeforeMonths(const std::array<int32_t, 13>& monthDays) {
    std::array<int32_t, 14> before{};
    for (std::size_t month = 2; month <= 13; ++month) before[month] = before[month - 1] + monthDays[month - 1];
    return before;
}

// A record decoded at compile time, so that a load copies values instead of parsing text.
struct TDecodedLunarYear {
    int32_t LeapMonth;
    int32_t Mask;
    int32_t LeapMonthDays;
    int32_t NewYearOffset;
    std::array<int32_t, 13> MonthDays;        // indexed 1..12
    std::array<int32_t, 14> DaysBeforeMonth;  // see DaysBeforeMonths

    constexpr int32_t Length() const { return DaysBeforeMonth[13] + LeapMonthDays; }
};

constexpr bool IsNineDigits(std::string_view record) {
    if (record.size() != 9) return false;
    for (const char c : record)
        if (c < '0' || c > '9') return false;
    return true;
}

constexpr int32_t DigitsValue(std::string_view digits) {
    int32_t value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

constexpr TDecodedLunarYear DecodeRecord(std::string_view record) {
    const int32_t leapCode = DigitsValue(record.substr(6, 1));
    const int32_t mask = DigitsValue(record.substr(2, 4));
    const std::array<int32_t, 13> monthDays = MonthDaysFromMask(mask);
    return {DigitsValue(record.substr(0, 2)), mask,
            leapCode == 0 ? 0 : (leapCode == 1 ? 29 : 30),
            DigitsValue(record.substr(7, 2)), monthDays, DaysBeforeMonths(monthDays)};
}

constexpr std::array<TDecodedLunarYear, LunarYearInfo.size()> DecodeTable() {
    std::array<TDecodedLunarYear, LunarYearInfo.size()> decoded{};
    for (std::size_t row = 0; row < LunarYearInfo.size(); ++row) decoded[row] = DecodeRecord(LunarYearInfo[row]);
    return decoded;
}

inline constexpr std::array<TDecodedLunarYear, LunarYearInfo.size()> DecodedLunarYears = DecodeTable();

// The invariants that the conversions rely on.
constexpr bool RecordsAreWellFormed() {
    for (std::size_t row = 0; row < LunarYearInfo.size(); ++row) {
        const std::string_view record = LunarYearInfo[row];
        if (!IsNineDigits(record) || record[6] > '2') return false;
        const TDecodedLunarYear& y = DecodedLunarYears[row];
        if ((y.LeapMonth == kNoLeapMonth) != (y.LeapMonthDays == 0)) return false;
        if (y.LeapMonth != kNoLeapMonth && (y.LeapMonth < 2 || y.LeapMonth > 10)) return false;
        if (y.Mask >= 4096 || y.NewYearOffset < 20 || y.NewYearOffset > 50) return false;
    }
    return true;
}
static_assert(RecordsAreWellFormed());

// Each lunar year, counted by its months, ends the day before the next record's new year.
constexpr bool YearsAreContinuous() {
    for (std::size_t row = 0; row + 1 < LunarYearInfo.size(); ++row) {
        const int32_t year = row == 0 ? kFirstLunarYear : static_cast<int32_t>(row);
        const TDecodedLunarYear& a = DecodedLunarYears[row];
        const TDecodedLunarYear& b = DecodedLunarYears[row + 1];
        if (a.Length() != DaysOfGregorianYear(GregorianYearOf(year)) - a.NewYearOffset + b.NewYearOffset)
            return false;
    }
    return true;
}
static_assert(YearsAreContinuous());

}  // namespace LunarCalendar
