// The working state, and loading a record of the lunar year table into it.
#include "calendar/WorkingState.h"

#include "calendar/LunarDayCount.h"

namespace LunarCalendar {

TWorkingState WorkingState;

void SetFebruaryFor(int32_t gregorianYear) {
    WorkingState.GregorianMonthDays[2] = IsGregorianLeapYear(gregorianYear) ? 29 : 28;
}

void LoadLunarYear(int32_t year) { WorkingState.LunarYear = LunarYearRecord(year); }

}  // namespace LunarCalendar
