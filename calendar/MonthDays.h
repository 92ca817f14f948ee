// Month lengths indexed by month, and the days before each month that they add up to.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace LunarCalendar {

// Days of months 1..12; entry 0 is unused.
using TMonthDays = std::array<int32_t, 13>;

// Entry m (1..13) holds the days of months 1 .. m - 1, so entry 1 is 0 and entry 13 is the
// twelve months together; entry 0 is unused (0).
using TDaysBeforeMonth = std::array<int32_t, 14>;

constexpr TDaysBeforeMonth DaysBeforeEachMonth(const TMonthDays& monthDays) {
    TDaysBeforeMonth before{};
    for (std::size_t month = 2; month <= 13; ++month) before[month] = before[month - 1] + monthDays[month - 1];
    return before;
}

}  // namespace LunarCalendar
