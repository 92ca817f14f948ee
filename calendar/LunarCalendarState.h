// The engine's own data: the Gregorian month lengths and the working state of the last
// loaded lunar year. Only the engine and its tests include this header.
#pragma once

#include "calendar/LunarYearTable.h"

#include <array>
#include <cstdint>

namespace LunarCalendar {

// Days of the Gregorian months, indexed 1..12 (entry 0 unused). February is set for the
// Gregorian year at hand before every read.
extern std::array<int32_t, 13> GregorianMonthDays;

// The working state: what LoadLunarYear decoded last.
extern std::array<int32_t, 13> LunarMonthDays;  // indexed 1..12 (entry 0 unused)
extern std::array<int32_t, 14> LunarDaysBeforeMonth;  // running sums of LunarMonthDays, see DaysBeforeMonths
extern int32_t LeapMonth;                        // 2..10, or 13 for none
extern int32_t LeapMonthDays;                    // 0, 29 or 30
extern int32_t NewYearOffset;                    // days from 1 January to the new year

// Sets February of GregorianMonthDays for a Gregorian year.
void SetFebruaryFor(int32_t gregorianYear);

}  // namespace LunarCalendar
