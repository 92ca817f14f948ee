/*
 * Tests a lunar date against the year's record, first the year and month, then the leap month,
 * then the day, and returns the first reason why it does not exist.
 */
#include "cli/LunarDateCheck.h"

#include "calendar/LunarDayText.h"
#include "calendar/LunarNameTables.h"
#include "platform/Exceptions.h"

#include <string_view>

std::string MissingLunarDateNote(const LunarCalendar::TLunarDate& asked) {
    using namespace LunarCalendar;
    const TDecodedLunarYear& year = LunarYearRecord(asked.Year);  // raises for a year outside the table
    if (asked.Month < 1 || asked.Month > 12) throw Platform::Exception(kLunarMonthRangeMessage);
    const std::string rocYear =
        asked.Year < 0 ? "民國前" + std::to_string(-asked.Year) + "年" : "民國" + std::to_string(asked.Year) + "年";
    // A leap month goes by its negative number, so leap month 4 is -4 and gets a name and length
    // of its own.
    const int32_t signedMonth = asked.IsLeapMonth ? -asked.Month : asked.Month;
    const std::string monthName(LunarMonthName(signedMonth));
    if (asked.IsLeapMonth && year.LeapMonth != asked.Month) return rocYear + "沒有" + monthName;
    const int32_t length = LunarMonthLength(asked.Year, signedMonth);
    if (asked.Day < 1 || asked.Day > length) return rocYear + monthName + "只有" + std::to_string(length) + "天";
    return {};
}
