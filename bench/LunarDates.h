// The dates the benchmark converts: every Gregorian day of 1912..2011, every lunar date of
// the year table, and an even spread of each for the per-call measurements.
#pragma once

#include "calendar/LunarYmd.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <vector>

using LunarCalendar::TLunarYmd;

// 1 January 1912 .. 31 December 2011, one value per day (36,525).
std::vector<Platform::TDateTime> AllGregorianDays();

// Every day of every lunar year in the table, in calendar order.
std::vector<TLunarYmd> AllLunarDates();

// `count` entries picked across `all` with a stride, so that they cover the whole range.
template <typename T>
std::vector<T> SpreadOf(const std::vector<T>& all, std::size_t count) {
    std::vector<T> picked;
    picked.reserve(count);
    for (std::size_t i = 0; i < count; ++i) picked.push_back(all[(i * 7919) % all.size()]);
    return picked;
}
