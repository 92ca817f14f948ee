// A lunar date as numbers: year, signed month and day.
#pragma once

#include <cstdint>

namespace LunarCalendar {

struct TLunarYmd {
    int32_t Year;   // ROC year of the lunar year: -1 (1911) or 1..100 within the table
    int32_t Month;  // 1..12 for a regular month, -M for the leap month after regular month M
    int32_t Day;    // 1..30

    friend constexpr bool operator==(const TLunarYmd&, const TLunarYmd&) = default;
};

}  // namespace LunarCalendar
