// GregorianToLunar and GetLunarDate on any double (the first eight input bytes; NaN,
// infinities and denormals included). A day of Gregorian 1912..2011 gives a lunar date
// in range that converts back to the same day; any other value raises the range error
// and leaves the year, month and day at 0.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarYmd.h"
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

bool InLunarRange(const LunarCalendar::TLunarYmd& date) {
    const bool yearOk = date.Year == -1 || (date.Year >= 1 && date.Year <= 100);
    const int32_t magnitude = date.Month < 0 ? -date.Month : date.Month;
    return yearOk && magnitude >= 1 && magnitude <= 12 && date.Day >= 1 && date.Day <= 30;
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

    LunarCalendar::TLunarYmd lunar{7, 7, 7};  // not 0, to see that an error clears them
    bool raised = false;
    try {
        LunarCalendar::GregorianToLunar(value, lunar.Year, lunar.Month, lunar.Day);
    } catch (const Platform::Exception& e) {
        CheckRangeError(e);
        raised = true;
    }
    if (raised == inRange) std::abort();
    if (raised && lunar != LunarCalendar::TLunarYmd{0, 0, 0}) std::abort();
    if (!raised) {
        if (!InLunarRange(lunar)) std::abort();
        // The state-free core gives the same date both ways.
        const auto day = static_cast<int32_t>(whole);
        if (LunarCalendar::LunarOfDay(day) != lunar || LunarCalendar::DayOfLunar(lunar) != day) std::abort();
        if (LunarCalendar::LunarToGregorian(lunar.Year, lunar.Month, lunar.Day) != whole) std::abort();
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
    if (lunarDate.Year != lunar.Year || lunarDate.Day != lunar.Day) std::abort();
    if (lunarDate.IsLeapMonth != (lunar.Month < 0) || lunarDate.Month != (lunar.Month < 0 ? -lunar.Month : lunar.Month))
        std::abort();
    if (lunarDate.YearName.Empty() || lunarDate.MonthName.Empty() || lunarDate.DayName.Empty() ||
        lunarDate.Horoscope.Empty())
        std::abort();
    if (lunarDate.YearName != LunarCalendar::GetYearName(lunar.Year) ||
        lunarDate.Horoscope != LunarCalendar::GetHoroscope(lunar.Year))
        std::abort();
    if (LunarCalendar::LunarDateToDate(lunarDate) != whole) std::abort();
    return 0;
}
