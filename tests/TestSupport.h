// Small helpers shared by the engine tests.
#pragma once

#include "calendar/LunarCalendar.h"
#include "calendar/LunarYmd.h"
#include "calendar/MonthsInOrder.h"
#include "calendar/WorkingState.h"
#include "platform/DateTime.h"

#include <cstddef>
#include <cstdint>
#include <ostream>

// How googletest prints the engine's values in a failure message.
namespace LunarCalendar {
inline std::ostream& operator<<(std::ostream& out, const TLunarYmd& l) {
    return out << "(" << l.Year << ", " << l.Month << ", " << l.Day << ")";
}
inline std::ostream& operator<<(std::ostream& out, const TLunarMonth& m) {
    return out << "month " << m.Month << " of " << m.Days << " days";
}
inline std::ostream& operator<<(std::ostream& out, const TLunarYearRecord& r) {
    out << "leap month " << r.LeapMonth << " (" << r.LeapMonthDays << " days), new-year offset " << r.NewYearOffset
        << ", months";
    for (std::size_t month = 1; month <= 12; ++month) out << " " << r.LunarMonthDays[month];
    return out << " (" << r.DaysBeforeRegularMonth[13] << " days)";
}
inline std::ostream& operator<<(std::ostream& out, const TWorkingState& s) {
    return out << "February " << s.GregorianMonthDays[2] << ", " << s.LunarYear;
}
}  // namespace LunarCalendar

namespace TestSupport {

// A Gregorian date as a date value (midnight).
inline Platform::TDateTime Date(int32_t year, int32_t month, int32_t day) {
    return Platform::EncodeDate(year, month, day);
}

inline LunarCalendar::TLunarYmd ToLunar(Platform::TDateTime date) {
    LunarCalendar::TLunarYmd l{};
    LunarCalendar::GregorianToLunar(date, l.Year, l.Month, l.Day);
    return l;
}

// A Gregorian date written out, for readable failure messages.
struct Ymd {
    int32_t Year;
    int32_t Month;
    int32_t Day;
    friend bool operator==(const Ymd&, const Ymd&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Ymd& d) {
        return out << d.Year << "-" << d.Month << "-" << d.Day;
    }
};

inline Ymd Split(Platform::TDateTime value) {
    uint16_t y = 0, m = 0, d = 0;
    Platform::DecodeDate(value, y, m, d);
    return {y, m, d};
}

}  // namespace TestSupport
