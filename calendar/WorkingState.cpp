// The working state, and loading a record of the lunar year table into it.
#include "calendar/WorkingState.h"

#include "calendar/LunarCalendar.h"
#include "platform/Exceptions.h"

namespace LunarCalendar {

TMonthDays GregorianMonthDays = kCommonYearMonthDays;

TMonthDays LunarMonthDays{};
TDaysBeforeMonth DaysBeforeRegularMonth{};
int32_t LeapMonth = 0;
int32_t LeapMonthDays = 0;
int32_t NewYearOffset = 0;

void SetFebruaryFor(int32_t gregorianYear) { GregorianMonthDays[2] = IsGregorianLeapYear(gregorianYear) ? 29 : 28; }

void FillLunarMonthDays(int32_t mask) {
    LunarMonthDays = MonthDaysFromMask(mask);
    DaysBeforeRegularMonth = DaysBeforeEachMonth(LunarMonthDays);
}

void LoadLunarYear(int32_t year) {
    const int32_t row = LunarYearRow(year);
    if (row < 0) throw Platform::Exception(kLunarYearRangeMessage);
    const TDecodedLunarYear& record = DecodedLunarYears[static_cast<std::size_t>(row)];
    LeapMonth = record.LeapMonth;
    LunarMonthDays = record.LunarMonthDays;
    DaysBeforeRegularMonth = record.DaysBeforeRegularMonth;
    LeapMonthDays = record.LeapMonthDays;
    NewYearOffset = record.NewYearOffset;
}

}  // namespace LunarCalendar
