#include "LunarDates.h"

#include "calendar/LunarYearTable.h"

std::vector<Platform::TDateTime> AllGregorianDays() {
    const Platform::TDateTime first = Platform::EncodeDate(1912, 1, 1);
    const Platform::TDateTime last = Platform::EncodeDate(2011, 12, 31);
    std::vector<Platform::TDateTime> days;
    for (Platform::TDateTime day = first; day <= last; day += 1) days.push_back(day);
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
