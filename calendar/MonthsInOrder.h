// The months of a lunar year in calendar order: the walk through which the conversion to
// lunar dates counts (LunarOfDay in calendar/LunarDayCount.h), and the tests and the
// benchmark with it. The conversion to Gregorian dates counts by month sums instead
// (TDecodedLunarYear::DaysBeforeSignedMonth), which the year table checks against this walk
// at compile time.
#pragma once

#include "calendar/MonthDays.h"

#include <array>
#include <cstddef>
#include <cstdint>

namespace LunarCalendar {

struct TLunarMonth {
    int32_t Month;  // signed: -M for the leap month after regular month M
    int32_t Days;

    friend constexpr bool operator==(const TLunarMonth&, const TLunarMonth&) = default;
};

// Twelve or thirteen months, in the order in which the year runs through them.
struct TMonthsInOrder {
    std::array<TLunarMonth, 13> Months{};
    std::size_t Count = 0;

    constexpr auto begin() const { return Months.begin(); }
    constexpr auto end() const { return Months.begin() + static_cast<std::ptrdiff_t>(Count); }
};

// Regular months 1 to 12, with the leap month of `leapMonthDays` days right after regular
// month `leapMonth`. A `leapMonth` outside 1..12 (13 in a year without one) adds none.
constexpr TMonthsInOrder MonthsInCalendarOrder(const TMonthDays& monthDays, int32_t leapMonth, int32_t leapMonthDays) {
    TMonthsInOrder order;
    for (int32_t month = 1; month <= 12; ++month) {
        order.Months[order.Count++] = {month, monthDays[static_cast<std::size_t>(month)]};
        if (month == leapMonth) order.Months[order.Count++] = {-month, leapMonthDays};
    }
    return order;
}

}  // namespace LunarCalendar
