// The lunar date record and the traditional names of years, months and days.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarNameTables.h"

#include <array>
#include <string_view>

namespace LunarCalendar {

// Looks up names by 1-based cycle, month and day numbers; GetLunarDate converts the date first,
// then derives the flag and names from the resulting numbers.
void GetStemBranch(int32_t year, int32_t& stem, int32_t& branch) {
    const TStemBranch place = StemBranchOf(year);
    stem = place.Stem;
    branch = place.Branch;
}

// Year 90 has stem 8 and branch 6, giving 辛巳.
std::string GetYearName(int32_t year) { return std::string(YearStemName(year)) + std::string(YearBranchName(year)); }

std::string GetHoroscope(int32_t year) { return std::string(YearHoroscopeName(year)); }

void GetLunarDate(TDateTime date, TLunarDate& lunarDate) {
    GregorianToLunar(date, lunarDate.Year, lunarDate.Month, lunarDate.Day);
    // Read the sign before it is dropped below: month -4 becomes 4 with the flag set, and 四月 as
    // its name.
    lunarDate.IsLeapMonth = lunarDate.Month < 0;
    if (lunarDate.IsLeapMonth) lunarDate.Month = -lunarDate.Month;  // -12..-1 here, no overflow
    lunarDate.YearName = GetYearName(lunarDate.Year);
    lunarDate.MonthName = NameAt(MonthNames, lunarDate.Month);
    lunarDate.DayName = NameAt(DayNames, lunarDate.Day);
    lunarDate.Horoscope = GetHoroscope(lunarDate.Year);
}

}  // namespace LunarCalendar
