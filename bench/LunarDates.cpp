/*
 * Builds the two full input lists: one counts day numbers from the first day to the last, the
 * other expands each month length of the year table into single dates, numbered from 1.
 */
#include "LunarDates.h"

#include "calendar/GregorianCalendar.h"
#include "calendar/LunarYearTable.h"

std::vector<Platform::TDateTime> AllGregorianDays() {
    const int32_t first = LunarCalendar::DayNumberOf(1912, 1, 1);
    const int32_t last = LunarCalendar::DayNumberOf(2011, 12, 31);
    std::vector<Platform::TDateTime> days;
    for (int32_t day = first; day <= last; ++day) days.push_back(day);
    return days;
}

std::vector<TLunarYmd> AllLunarDates() {
    using namespace LunarCalendar;
    std::vector<TLunarYmd> dates;
    for (const TDecodedLunarYear& year : DecodedLunarYears)
        for (const TLunarMonth& month : year.Months)
            for (int32_t day = 1; day <= month.Days; ++day) dates.push_back({year.Year, month.Month, day});
    return dates;
}
