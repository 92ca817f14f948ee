// The lunar date record and the traditional names of years, months and days.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarNameTables.h"

#include <array>
#include <string_view>

namespace LunarCalendar {
namespace {

// Every table is indexed from 1; entry 0 is unused.
// clang-format off
constexpr std::array<std::string_view, 11> HeavenlyStems = {
    "", "甲", "乙", "丙", "丁", "戊", "己", "庚", "辛", "壬", "癸"};

constexpr std::array<std::string_view, 13> EarthlyBranches = {
    "", "子", "丑", "寅", "卯", "辰", "巳", "午", "未", "申", "酉", "戌", "亥"};

constexpr std::array<std::string_view, 13> HoroscopeNames = {
    "", "鼠", "牛", "虎", "兔", "龍", "蛇", "馬", "羊", "猴", "雞", "狗", "豬"};
// clang-format on

// The entry at a 1-based index, or an empty text for an index the table does not have.
template <std::size_t Size>
std::string_view NameAt(const std::array<std::string_view, Size>& table, int32_t index) {
    if (index < 1 || static_cast<std::size_t>(index) >= Size) return {};
    return table[static_cast<std::size_t>(index)];
}

// Remainder with the sign of the divisor, so that every year gets an index in range.
constexpr int64_t FloorMod(int64_t value, int64_t divisor) {
    const int64_t r = value % divisor;
    return r < 0 ? r + divisor : r;
}

}  // namespace

void GetStemBranch(int32_t year, int32_t& stem, int32_t& branch) {
    // Years below 1 count -1, -2, ... with no year 0 (year 0 gets the indices of year 1).
    // The 64-bit floor remainder keeps every year, to the ends of the 32-bit range, on its
    // place in the 60-year cycle, so no year needs a whole cycle added first.
    int64_t a = year;
    if (a < 1) a += 1;
    stem = static_cast<int32_t>(FloorMod(a + 7, 10) + 1);
    branch = static_cast<int32_t>(FloorMod(a - 1, 12) + 1);
}

std::string GetYearName(int32_t year) {
    int32_t stem = 0, branch = 0;
    GetStemBranch(year, stem, branch);
    return std::string(NameAt(HeavenlyStems, stem)) + std::string(NameAt(EarthlyBranches, branch));
}

std::string GetHoroscope(int32_t year) {
    int32_t stem = 0, branch = 0;
    GetStemBranch(year, stem, branch);
    return std::string(NameAt(HoroscopeNames, branch));
}

void GetLunarDate(TDateTime date, TLunarDate& lunarDate) {
    GregorianToLunar(date, lunarDate.Year, lunarDate.Month, lunarDate.Day);
    lunarDate.IsLeapMonth = lunarDate.Month < 0;
    if (lunarDate.IsLeapMonth) lunarDate.Month = -lunarDate.Month;  // -12..-1 here, no overflow
    lunarDate.YearName = GetYearName(lunarDate.Year);
    lunarDate.MonthName = NameAt(MonthNames, lunarDate.Month);
    lunarDate.DayName = NameAt(DayNames, lunarDate.Day);
    lunarDate.Horoscope = GetHoroscope(lunarDate.Year);
}

}  // namespace LunarCalendar
