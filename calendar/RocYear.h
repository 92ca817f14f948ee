// ROC years: the Gregorian year minus 1911. The year before year 1 is -1; there is no year 0.
#pragma once

#include <cstdint>

namespace LunarCalendar {

constexpr int32_t RocYearOf(int32_t gregorianYear) {
    const int32_t roc = gregorianYear - 1911;
    return roc > 0 ? roc : roc - 1;
}

constexpr int32_t GregorianYearOf(int32_t rocYear) { return rocYear > 0 ? rocYear + 1911 : rocYear + 1912; }

static_assert(RocYearOf(1912) == 1 && RocYearOf(1911) == -1 && GregorianYearOf(-1) == 1911);
static_assert(GregorianYearOf(RocYearOf(2011)) == 2011 && GregorianYearOf(1) == 1912);

}  // namespace LunarCalendar
