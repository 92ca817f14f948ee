// GregorianToLunar and GetLunarDate on any double (the first eight input bytes; NaN,
// infinities and denormals included). A day of Gregorian 1912..2011 gives a lunar date
// in range that converts back to the same day; any other value raises the range error
// and leaves the year, month and day at 0.
#include "calendar/LunarCalendar.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <typeinfo>

namespace {

using Platform::TDateTime;

bool InLunarRange(int32_t year, int32_t month, int32_t day) {
    const bool yearOk = year == -1 || (year >= 1 && year <= 100);
    const int32_t magnitude = month < 0 ? -month : month;
    return yearOk && magnitude >= 1 && magnitude <= 12 && day >= 1 && day <= 30;
}

// The range error, exactly; anything else aborts.
void CheckRangeError(const Platform::Exception& e) {
    if (typeid(e) != typeid(Platform::Exception)) std::abort();
    if (e.Message() != LunarCalendar::kGregorianRangeMessage) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < sizeof(double)) return 0;
    TDateTime value = 0;
    std::memcpy(&value, data, sizeof value);

    // Days are cut toward zero; the whole range lies after the epoch.
    static const TDateTime first = Platform::EncodeDate(1912, 1, 1);
    static const TDateTime last = Platform::EncodeDate(2011, 12, 31);
    const TDateTime whole = std::trunc(value);
    const bool inRange = whole >= first && whole <= last;  // false for NaN

    int32_t year = 7, month = 7, day = 7;  // not 0, to see that an error clears them
    bool raised = false;
    try {
        LunarCalendar::GregorianToLunar(value, year, month, day);
    } catch (const Platform::Exception& e) {
        CheckRangeError(e);
        raised = true;
    }
    if (raised == inRange) std::abort();
    if (raised && (year != 0 || month != 0 || day != 0)) std::abort();
    if (!raised) {
        if (!InLunarRange(year, month, day)) std::abort();
        if (LunarCalendar::LunarToGregorian(year, month, day) != whole) std::abort();
    }

    // GetLunarDate: the same date with its names, or the same error with only Year, Month
    // and Day cleared.
    LunarCalendar::TLunarDate lunarDate;
    lunarDate.Year = lunarDate.Month = lunarDate.Day = 7;
    lunarDate.IsLeapMonth = true;
    lunarDate.YearName = "甲子";
    lunarDate.MonthName = "正月";
    lunarDate.DayName = "初一";
    lunarDate.Horoscope = "鼠";
    bool recordRaised = false;
    try {
        LunarCalendar::GetLunarDate(value, lunarDate);
    } catch (const Platform::Exception& e) {
        CheckRangeError(e);
        recordRaised = true;
    }
    if (recordRaised != raised) std::abort();
    if (raised) {
        if (lunarDate.Year != 0 || lunarDate.Month != 0 || lunarDate.Day != 0) std::abort();
        if (!lunarDate.IsLeapMonth || lunarDate.YearName != "甲子" || lunarDate.MonthName != "正月" ||
            lunarDate.DayName != "初一" || lunarDate.Horoscope != "鼠")
            std::abort();
        return 0;
    }
    if (lunarDate.Year != year || lunarDate.Day != day) std::abort();
    if (lunarDate.IsLeapMonth != (month < 0) || lunarDate.Month != (month < 0 ? -month : month)) std::abort();
    if (lunarDate.YearName.Empty() || lunarDate.MonthName.Empty() || lunarDate.DayName.Empty() ||
        lunarDate.Horoscope.Empty())
        std::abort();
    if (lunarDate.YearName != LunarCalendar::GetYearName(year) ||
        lunarDate.Horoscope != LunarCalendar::GetHoroscope(year))
        std::abort();
    if (LunarCalendar::LunarDateToDate(lunarDate) != whole) std::abort();
    return 0;
}
