// The engine's working state: the Gregorian month lengths and the decoded record of the
// last loaded lunar year. The conversions count with the decoded records themselves
// (calendar/LunarDayCount.h) and leave this state as the described procedures do: the
// February and the record of the year they loaded last. Only the engine and its tests
// include this header.
#pragma once

#include "calendar/LunarYearTable.h"
#include "calendar/MonthDays.h"

#include <cstdint>

namespace LunarCalendar {

// Days of the Gregorian months. February is set for the Gregorian year at hand before
// every read.
extern TMonthDays GregorianMonthDays;

// What LoadLunarYear decoded last.
extern TMonthDays LunarMonthDays;
extern TDaysBeforeMonth DaysBeforeRegularMonth;  // running totals of LunarMonthDays
extern int32_t LeapMonth;                        // 2..10, or 13 for none
extern int32_t LeapMonthDays;                    // 0, 29 or 30
extern int32_t NewYearOffset;                    // days from 1 January to the new year

// Sets February of GregorianMonthDays for a Gregorian year.
void SetFebruaryFor(int32_t gregorianYear);

}  // namespace LunarCalendar
