// The Gregorian calendar as the engine counts it: the leap-year rule and the month lengths.
#pragma once

#include "calendar/MonthDays.h"

#include <cstdint>

namespace LunarCalendar {

constexpr bool IsGregorianLeapYear(int32_t year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

constexpr int32_t DaysOfGregorianYear(int32_t year) { return IsGregorianLeapYear(year) ? 366 : 365; }

inline constexpr TMonthDays kCommonYearMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

inline constexpr TDaysBeforeMonth kCommonYearDaysBeforeMonth = DaysBeforeEachMonth(kCommonYearMonthDays);
static_assert(kCommonYearDaysBeforeMonth[13] == 365);

}  // namespace LunarCalendar
