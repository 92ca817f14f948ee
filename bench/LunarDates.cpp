#include "bench/LunarDates.h"

#include "calendar/LunarYearTable.h"

std::vector<Platform::TDateTime> AllGregorianDays() {
    const Platform::TDateTime first = Platform::EncodeDate(1912, 1, 1);
    const Platform::TDateTime last = Platform::EncodeDate(2011, 12, 31);
    std::vector<Platform::TDateTime> days;
    for (Platform::TDateTime day = first; day <= last; day += 1) days.push_back(day);
    return days;
}

std::vector<TLunarTriple> AllLunarDates() {
    using namespace LunarCalendar;
    std::vector<TLunarTriple> dates;
    for (int32_t year = kFirstLunarYear; year <= kLastLunarYear; ++year) {
        if (LunarYearRow(year) < 0) continue;  // there is no year 0
        const TDecodedLunarYear& record = DecodedLunarYears[static_cast<std::size_t>(LunarYearRow(year))];
        for (int32_t month = 1; month <= 12; ++month) {
            for (int32_t day = 1; day <= record.LunarMonthDays[static_cast<std::size_t>(month)]; ++day)
                dates.push_back({year, month, day});
            if (month == record.LeapMonth)
                for (int32_t day = 1; day <= record.LeapMonthDays; ++day) dates.push_back({year, -month, day});
        }
    }
    return dates;
}
