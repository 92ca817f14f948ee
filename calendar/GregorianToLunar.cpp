// Gregorian date to lunar year, signed month and day.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/WorkingState.h"
#include "platform/Exceptions.h"

namespace LunarCalendar {
namespace {

constexpr int32_t kFirstGregorianYear = 1912;
constexpr int32_t kLastGregorianYear = 2011;
static_assert(DayNumberOf(kFirstGregorianYear, 1, 1) >= kFirstTableDay);
static_assert(DayNumberOf(kLastGregorianYear, 12, 31) <= kLastTableDay);

}  // namespace

void GregorianToLunar(TDateTime date, int32_t& year, int32_t& month, int32_t& day) {
    year = month = day = 0;
    uint16_t gregorianYear = 0, gregorianMonth = 0, gregorianDay = 0;
    Platform::DecodeDate(date, gregorianYear, gregorianMonth, gregorianDay);  // 0, 0, 0 if undecodable
    if (gregorianYear < kFirstGregorianYear || gregorianYear > kLastGregorianYear)
        throw Platform::Exception(kGregorianRangeMessage);

    // The value lies within 1912..2011 now, so cutting it toward zero gives its day as
    // DecodeDate did.
    const TLunarYmd lunar = LunarOfDay(static_cast<int32_t>(date));

    // The working state that the conversion leaves: February of the date's Gregorian year,
    // and the record of the date's lunar year, which before the new year of the Gregorian
    // year's own lunar year is the one before it.
    SetFebruaryFor(gregorianYear);
    LoadLunarYear(lunar.Year);

    year = lunar.Year;
    month = lunar.Month;
    day = lunar.Day;
}

}  // namespace LunarCalendar
