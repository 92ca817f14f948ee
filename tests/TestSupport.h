// Small helpers shared by the engine tests.
#pragma once

#include "calendar/LunarCalendar.h"
#include "calendar/LunarYmd.h"
#include "calendar/MonthsInOrder.h"
#include "calendar/WorkingState.h"
#include "platform/DateTime.h"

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

// What the engine's conversions leave behind: February and the loaded record.
struct EngineState {
    int32_t February;
    LunarCalendar::TMonthDays LunarMonthDays;
    LunarCalendar::TDaysBeforeMonth DaysBeforeRegularMonth;
    int32_t LeapMonth;
    int32_t LeapMonthDays;
    int32_t NewYearOffset;
    friend bool operator==(const EngineState&, const EngineState&) = default;
    friend std::ostream& operator<<(std::ostream& out, const EngineState& s) {
        return out << "February " << s.February << ", leap month " << s.LeapMonth << " (" << s.LeapMonthDays
                   << " days), new-year offset " << s.NewYearOffset << ", " << s.DaysBeforeRegularMonth[13]
                   << " days in the regular months";
    }
};

inline EngineState CurrentEngineState() {
    using namespace LunarCalendar;
    return {GregorianMonthDays[2], LunarMonthDays, DaysBeforeRegularMonth, LeapMonth, LeapMonthDays, NewYearOffset};
}

}  // namespace TestSupport
