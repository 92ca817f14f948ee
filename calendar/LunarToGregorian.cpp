// Lunar date to Gregorian date.
#include "calendar/LunarCalendar.h"
#include "calendar/WorkingState.h"
#include "platform/Exceptions.h"

namespace LunarCalendar {
namespace {

// The largest month magnitude the count accepts: 13 counts the whole year, leap month too.
constexpr int64_t kMaxMonthMagnitude = 13;

// Days of the loaded lunar year before the first day of a signed month (|month| <= 13),
// the leap month counted where it comes.
int32_t DaysBeforeSignedMonth(int32_t month) {
    int32_t days = 0;
    // A leap month comes after regular month LeapMonth. The flag is not checked against
    // the year's leap month; in a year without one it adds nothing.
    if (month < 0 && LeapMonth != kNoLeapMonth) days += LunarMonthDays[static_cast<std::size_t>(LeapMonth)];
    const int32_t magnitude = month < 0 ? -month : month;  // month 0 counts as month 1
    days += DaysBeforeRegularMonth[static_cast<std::size_t>(magnitude)];
    if (LeapMonth != kNoLeapMonth && month > LeapMonth) days += LeapMonthDays;
    return days;
}

}  // namespace

TDateTime LunarToGregorian(int32_t year, int32_t month, int32_t day) {
    LoadLunarYear(year);  // raises for a year without a record
    const int64_t magnitude = month < 0 ? -static_cast<int64_t>(month) : month;
    if (magnitude > kMaxMonthMagnitude) throw Platform::Exception(kLunarMonthRangeMessage);

    // Day of the Gregorian year of the new year, 1 January = 1; any int32 day fits in 64 bits.
    int64_t n = static_cast<int64_t>(day) + DaysBeforeSignedMonth(month) + NewYearOffset;

    // Day n of the new year's Gregorian year, or of the next one when it is past the end.
    int32_t gregorianYear = GregorianYearOf(year);
    if (n > DaysOfGregorianYear(gregorianYear)) {
        n -= DaysOfGregorianYear(gregorianYear);
        ++gregorianYear;
    }
    // Day 0 or before, or past the end of the next year: no date to encode.
    if (n < 1 || n > DaysOfGregorianYear(gregorianYear))
        throw Platform::EConvertError(Platform::kInvalidDateEncodeMessage);
    return Platform::EncodeDate(gregorianYear, 1, 1) + static_cast<double>(n - 1);
}

TDateTime LunarDateToDate(const TLunarDate& lunarDate) {
    // A leap month goes as a negative month; negating INT32_MIN would overflow, and its
    // magnitude is out of range either way, so it passes on as it is and is refused there.
    const int32_t month = (lunarDate.IsLeapMonth && lunarDate.Month != INT32_MIN) ? -lunarDate.Month : lunarDate.Month;
    return LunarToGregorian(lunarDate.Year, month, lunarDate.Day);
}

}  // namespace LunarCalendar
