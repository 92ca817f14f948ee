// Lunar date to Gregorian date.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/WorkingState.h"
#include "platform/Exceptions.h"

namespace LunarCalendar {
namespace {

// The largest month magnitude the count accepts: 13 counts the whole year, leap month too.
constexpr int32_t kMaxMonthMagnitude = 13;

}  // namespace

TDateTime LunarToGregorian(int32_t year, int32_t month, int32_t day) {
    const TDecodedLunarYear& record = LunarYearRecord(year);  // raises for a year without a record
    LoadLunarYear(year);  // the record that the conversion leaves in the working state
    if (month < -kMaxMonthMagnitude || month > kMaxMonthMagnitude) throw Platform::Exception(kLunarMonthRangeMessage);
    const int64_t dayNumber = DayOfLunar({year, month, day});

    // The count runs through the Gregorian year of the new year and, for a day past its
    // end, through the next one, whose February it leaves set. A date results within these
    // two years only.
    const int32_t gregorianYear = GregorianYearOf(year);
    const int64_t nextJanuaryFirst = int64_t{record.JanuaryFirstDay} + DaysOfGregorianYear(gregorianYear);
    const bool inNextYear = dayNumber >= nextJanuaryFirst;
    SetFebruaryFor(inNextYear ? gregorianYear + 1 : gregorianYear);
    if (dayNumber < record.JanuaryFirstDay || dayNumber >= nextJanuaryFirst + DaysOfGregorianYear(gregorianYear + 1))
        throw Platform::EConvertError(Platform::kInvalidDateEncodeMessage);
    return static_cast<TDateTime>(dayNumber);
}

TDateTime LunarDateToDate(const TLunarDate& lunarDate) {
    // A leap month goes as a negative month; negating INT32_MIN would overflow, and its
    // magnitude is out of range either way, so it passes on as it is and is refused there.
    const int32_t month = (lunarDate.IsLeapMonth && lunarDate.Month != INT32_MIN) ? -lunarDate.Month : lunarDate.Month;
    return LunarToGregorian(lunarDate.Year, month, lunarDate.Day);
}

}  // namespace LunarCalendar
