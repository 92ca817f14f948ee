// The Gregorian calendar as the engine counts it: the leap-year rule, the month lengths and
// the day numbers of the date value.
#pragma once

#include "calendar/MonthDays.h"
#include "platform/DateTime.h"

#include <chrono>
#include <cstdint>

namespace LunarCalendar {

// Bitwise rather than short-circuit operators: no branch on a year that changes from one
// conversion to the next.
constexpr bool IsGregorianLeapYear(int32_t year) { return (year % 4 == 0) & ((year % 100 != 0) | (year % 400 == 0)); }

constexpr int32_t DaysOfGregorianYear(int32_t year) { return IsGregorianLeapYear(year) ? 366 : 365; }

inline constexpr TMonthDays kCommonYearMonthDays = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
static_assert(DaysBeforeEachMonth(kCommonYearMonthDays)[13] == 365);

// The day number of a valid Gregorian date: days since 30 December 1899, the whole part of
// the date value (Platform::TDateTime) of that day.
constexpr int32_t DayNumberOf(int32_t year, int32_t month, int32_t day) {
    namespace chrono = std::chrono;
    const chrono::sys_days date{chrono::year_month_day{chrono::year{year}, chrono::month{static_cast<unsigned>(month)},
                                                       chrono::day{static_cast<unsigned>(day)}}};
    return static_cast<int32_t>((date - Platform::kDayZero).count());
}
static_assert(DayNumberOf(1899, 12, 30) == 0 && DayNumberOf(1900, 1, 1) == 2 && DayNumberOf(1912, 2, 18) == 4432);

}  // namespace LunarCalendar
