// Loading a record of the lunar year table into the working state.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarCalendarState.h"
#include "platform/Exceptions.h"

namespace LunarCalendar {

// Holds one lunar year's month lengths and leap month in shared variables, which each load
// overwrites from a record decoded at compile time.
std::array<int32_t, 13> GregorianMonthDays = kCommonYearMonthDays;

std::array<int32_t, 13> LunarMonthDays{};
std::array<int32_t, 14> LunarDaysBeforeMonth{};
int32_t LeapMonth = 0;
int32_t LeapMonthDays = 0;
int32_t NewYearOffset = 0;

bool IsGregorianLeapYear(int32_t year) { return IsLeapYear(year); }

// February keeps this length until the next call, whatever year is counted then.
void SetFebruaryFor(int32_t gregorianYear) { GregorianMonthDays[2] = IsGregorianLeapYear(gregorianYear) ? 29 : 28; }

// Mask 2637 gives months 1, 3, 6, 9, 10 and 12 30 days, the others 29; the leap month variables
// stay unchanged.
void FillLunarMonthDays(int32_t mask) {
    LunarMonthDays = MonthDaysFromMask(mask);
    LunarDaysBeforeMonth = DaysBeforeMonths(LunarMonthDays);
}

void LoadLunarYear(int32_t year) {
    const int32_t row = LunarYearRow(year);
    // Year 0 also has no row; throwing before any assignment keeps the previously loaded year
    // whole.
    if (row < 0) throw Platform::Exception(kLunarYearRangeMessage);
    const TDecodedLunarYear& record = DecodedLunarYears[static_cast<std::size_t>(row)];
    LeapMonth = record.LeapMonth;
    LunarMonthDays = record.MonthDays;
    LunarDaysBeforeMonth = record.DaysBeforeMonth;
    LeapMonthDays = record.LeapMonthDays;
    NewYearOffset = record.NewYearOffset;
}

}  // namespace LunarCalendar
