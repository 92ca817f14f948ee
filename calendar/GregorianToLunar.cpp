// Gregorian date to lunar year, signed month and day.
#include "calendar/LunarCalendar.h"
#include "calendar/WorkingState.h"
#include "platform/Exceptions.h"

namespace LunarCalendar {
namespace {

constexpr int32_t kFirstGregorianYear = 1912;
constexpr int32_t kLastGregorianYear = 2011;

// Day of the Gregorian year, 1 January = 1 (1..366): the days of months 1 .. month - 1,
// February as set in GregorianMonthDays, plus the day.
int32_t DayOfYear(int32_t month, int32_t day) {
    const int32_t leapDay = (month > 2) ? GregorianMonthDays[2] - 28 : 0;
    return kCommonYearDaysBeforeMonth[static_cast<std::size_t>(month)] + leapDay + day;
}

// Day n (>= 1) of the loaded lunar year, counted from its new year through its months in
// calendar order, the leap month right after regular month LeapMonth.
void CountForward(int32_t n, int32_t& month, int32_t& day) {
    for (int32_t m = 1; m <= 12; ++m) {
        const int32_t length = LunarMonthDays[static_cast<std::size_t>(m)];
        if (n <= length) {
            month = m;
            day = n;
            return;
        }
        n -= length;
        if (m == LeapMonth) {
            if (n <= LeapMonthDays) {
                month = -m;
                day = n;
                return;
            }
            n -= LeapMonthDays;
        }
    }
    // Not reached: the year table is continuous (checked at compile time), so every day
    // from a new year to 31 December lies within that lunar year.
}

// Day k (<= 0, 0 = the day before the new year) counted back through the loaded year's
// last months. The leap month never follows month 11 or 12, and months 11 and 12 together
// (58 days or more) outlast any new-year offset (50 at most), so the count stops there.
void CountBackward(int32_t k, int32_t& month, int32_t& day) {
    for (int32_t m = 12; m >= 1; --m) {
        k += LunarMonthDays[static_cast<std::size_t>(m)];
        if (k > 0) {
            month = m;
            day = k;
            return;
        }
    }
}

}  // namespace

void GregorianToLunar(TDateTime date, int32_t& year, int32_t& month, int32_t& day) {
    year = month = day = 0;
    uint16_t gregorianYear = 0, gregorianMonth = 0, gregorianDay = 0;
    Platform::DecodeDate(date, gregorianYear, gregorianMonth, gregorianDay);  // 0, 0, 0 if undecodable
    if (gregorianYear < kFirstGregorianYear || gregorianYear > kLastGregorianYear)
        throw Platform::Exception(kGregorianRangeMessage);

    const int32_t roc = RocYearOf(gregorianYear);
    SetFebruaryFor(gregorianYear);
    LoadLunarYear(roc);
    const int32_t n = DayOfYear(gregorianMonth, gregorianDay);

    int32_t lunarMonth = 0, lunarDay = 0;
    if (n > NewYearOffset) {
        CountForward(n - NewYearOffset, lunarMonth, lunarDay);
        year = roc;
    } else {
        const int32_t k = n - NewYearOffset;  // before the previous year's record replaces it
        const int32_t previous = PreviousRocYear(roc);
        LoadLunarYear(previous);
        CountBackward(k, lunarMonth, lunarDay);
        year = previous;
    }
    month = lunarMonth;
    day = lunarDay;
}

}  // namespace LunarCalendar
