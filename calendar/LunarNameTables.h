// The traditional names of lunar years, months and days, and of the zodiac animals. Constants
// and pure functions only: nothing here reads or writes the working state, so the window and
// its calendar name dates from here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// Every table is indexed from 1 as the calendar counts; entry 0 is unused.
// clang-format off
inline constexpr std::array<std::string_view, 13> MonthNames = {
    "", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};

inline constexpr std::array<std::string_view, 13> LeapMonthNames = {
    "", "閏正月", "閏二月", "閏三月", "閏四月", "閏五月", "閏六月", "閏七月", "閏八月", "閏九月", "閏十月",
    "閏十一月", "閏十二月"};

inline constexpr std::array<std::string_view, 31> DayNames = {
    "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};

inline constexpr std::array<std::string_view, 11> HeavenlyStems = {
    "", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

inline constexpr std::array<std::string_view, 13> EarthlyBranches = {
    "", "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

inline constexpr std::array<std::string_view, 13> HoroscopeNames = {
    "", "鼠", "牛", "虎", "兔", "龍", "蛇", "馬", "羊", "猴", "雞", "狗", "豬"};
// clang-format on

// The mark of a leap month.
inline constexpr std::string_view kLeapMark = "閏";

// Each leap month's name is the mark followed by the regular month's name.
constexpr bool LeapMonthNamesMarkMonthNames() {
    for (std::size_t month = 1; month < MonthNames.size(); ++month) {
        const std::string_view name = LeapMonthNames[month];
        if (!name.starts_with(kLeapMark) || name.substr(kLeapMark.size()) != MonthNames[month]) return false;
    }
    return true;
}
static_assert(LeapMonthNamesMarkMonthNames());

// The entry at a 1-based index, or an empty text for an index the table does not have.
template <std::size_t Size>
constexpr std::string_view NameAt(const std::array<std::string_view, Size>& table, int64_t index) {
    if (index < 1 || static_cast<std::size_t>(index) >= Size) return {};
    return table[static_cast<std::size_t>(index)];
}

// The name of a signed month as the engine counts it (-4 is the leap month after 四月):
// "四月", "閏四月"; empty for a month that no year has.
constexpr std::string_view LunarMonthName(int32_t signedMonth) {
    return signedMonth < 0 ? NameAt(LeapMonthNames, -static_cast<int64_t>(signedMonth))
                           : NameAt(MonthNames, signedMonth);
}
static_assert(LunarMonthName(4) == "四月" && LunarMonthName(-4) == "閏四月" && LunarMonthName(0).empty() &&
              LunarMonthName(-13).empty() && LunarMonthName(INT32_MIN).empty());

// Remainder with the sign of the divisor, so that every year gets an index in range.
constexpr int64_t FloorMod(int64_t value, int64_t divisor) {
    const int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

// A year's place in the sixty-year cycle: its heavenly stem 1..10 and earthly branch 1..12.
struct TStemBranch {
    int32_t Stem;
    int32_t Branch;
};

// Years below 1 count -1, -2, ... with no year 0 (year 0 gets the indices of year 1). The
// 64-bit floor remainder keeps every year, to the ends of the 32-bit range, on its place in
// the cycle, so no year needs a whole cycle added first.
constexpr TStemBranch StemBranchOf(int32_t year) {
    int64_t a = year;
    if (a < 1) a += 1;
    return {static_cast<int32_t>(FloorMod(a + 7, 10) + 1), static_cast<int32_t>(FloorMod(a - 1, 12) + 1)};
}

// The parts of a year's names: "辛", "巳" and "蛇" for ROC year 90.
constexpr std::string_view YearStemName(int32_t year) { return HeavenlyStems[size_t(StemBranchOf(year).Stem)]; }
constexpr std::string_view YearBranchName(int32_t year) { return EarthlyBranches[size_t(StemBranchOf(year).Branch)]; }
constexpr std::string_view YearHoroscopeName(int32_t year) { return HoroscopeNames[size_t(StemBranchOf(year).Branch)]; }
static_assert(YearStemName(90) == "辛" && YearBranchName(90) == "巳" && YearHoroscopeName(90) == "蛇");

}  // namespace LunarCalendar
