// The engine's working state, private to the engine: the Gregorian month lengths and the
// record of the lunar year loaded last. Nothing in the program reads it: the conversions
// count with the decoded records themselves (calendar/LunarDayCount.h) and write here only
// the February and the record of the lunar year that they loaded last, which the engine's
// tests read. Only the engine and its tests include this header.
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/LunarYearTable.h"
#include "calendar/MonthDays.h"

#include <cstdint>

namespace LunarCalendar {

struct TWorkingState {
    // Days of the Gregorian months. A conversion sets February for the Gregorian year at
    // hand before it counts through them.
    TMonthDays GregorianMonthDays = kCommonYearMonthDays;
    // What LoadLunarYear decoded last.
    TLunarYearRecord LunarYear;

    friend bool operator==(const TWorkingState&, const TWorkingState&) = default;
};

extern TWorkingState WorkingState;

// Sets February of GregorianMonthDays for a Gregorian year.
void SetFebruaryFor(int32_t gregorianYear);

// Loads the record of a lunar year into the working state. Raises Platform::Exception with
// kLunarYearRangeMessage for a year that has no record, leaving the state as it was.
void LoadLunarYear(int32_t year);

}  // namespace LunarCalendar
