// LunarToGregorian and LunarDateToDate on any year, month and day (three 32-bit ints) and
// a leap flag. Each call gives a date or one of the engine's documented errors; a date
// converts back to a lunar date that gives the same date again.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarYmd.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <typeinfo>

namespace {

using LunarCalendar::LunarToGregorian;
using Platform::TDateTime;

// The outcome of a call: a date, or the message of the error it raised.
struct Outcome {
    std::optional<TDateTime> date;
    std::string error;
    bool operator==(const Outcome&) const = default;
};

bool HasRecord(int32_t year) { return year == -1 || (year >= 1 && year <= 100); }

// Only the three documented errors are let through; anything else aborts.
template <typename Call>
Outcome Run(Call call) {
    try {
        return {call(), {}};
    } catch (const Platform::EConvertError& e) {
        if (e.Message() != Platform::kInvalidDateEncodeMessage) std::abort();
        return {std::nullopt, e.Message()};
    } catch (const Platform::Exception& e) {
        if (typeid(e) != typeid(Platform::Exception)) std::abort();
        if (e.Message() != LunarCalendar::kLunarYearRangeMessage &&
            e.Message() != LunarCalendar::kLunarMonthRangeMessage)
            std::abort();
        return {std::nullopt, e.Message()};
    }
}

int32_t ReadInt(const uint8_t* data) {
    int32_t value = 0;
    std::memcpy(&value, data, sizeof value);
    return value;
}

// A date within Gregorian 1912..2011 converts to a lunar date that converts back to it.
void CheckRoundTrip(TDateTime date) {
    uint16_t y = 0, m = 0, d = 0;
    Platform::DecodeDate(date, y, m, d);
    if (y < 1912 || y > 2011) return;
    LunarCalendar::TLunarYmd lunar{0, 0, 0};
    LunarCalendar::GregorianToLunar(date, lunar.Year, lunar.Month, lunar.Day);
    if (LunarToGregorian(lunar.Year, lunar.Month, lunar.Day) != date) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size < 13) return 0;
    const LunarCalendar::TLunarYmd asked{ReadInt(data), ReadInt(data + 4), ReadInt(data + 8)};
    const int32_t year = asked.Year, month = asked.Month, day = asked.Day;
    const bool leap = (data[12] & 1) != 0;

    const Outcome plain = Run([&] { return LunarToGregorian(year, month, day); });

    // Which error, if any, is fixed by the arguments: the year is checked first, then the
    // month; only the day count can then fail, and only by leaving the encodable dates.
    const int64_t magnitude = std::abs(static_cast<int64_t>(month));
    if (!HasRecord(year)) {
        if (plain.error != LunarCalendar::kLunarYearRangeMessage) std::abort();
    } else if (magnitude >= 14) {
        if (plain.error != LunarCalendar::kLunarMonthRangeMessage) std::abort();
    } else if (!plain.date) {
        if (plain.error != Platform::kInvalidDateEncodeMessage) std::abort();
        // A day of 1..31 in a month up to 13 lands within the year after the new year's.
        if (day >= 1 && day <= 31) std::abort();
    }

    if (plain.date) {
        const TDateTime date = *plain.date;
        if (date != std::trunc(date)) std::abort();  // midnight, a whole day
        uint16_t y = 0, m = 0, d = 0;
        Platform::DecodeDate(date, y, m, d);
        if (y == 0) std::abort();  // within the encodable years
        CheckRoundTrip(date);

        // The day moves the result along the day count.
        if (day < INT32_MAX) {
            const Outcome next = Run([&] { return LunarToGregorian(year, month, day + 1); });
            if (next.date && *next.date != date + 1) std::abort();
        }

        // A regular month and a day every month has give back the same lunar date.
        if (month >= 1 && month <= 12 && day >= 1 && day <= 29 && y >= 1912 && y <= 2011) {
            LunarCalendar::TLunarYmd back{0, 0, 0};
            LunarCalendar::GregorianToLunar(date, back.Year, back.Month, back.Day);
            if (back != asked) std::abort();
        }
    }

    // LunarDateToDate is LunarToGregorian with the month negated for a leap month.
    LunarCalendar::TLunarDate lunarDate;
    lunarDate.Year = year;
    lunarDate.Month = month;
    lunarDate.Day = day;
    lunarDate.IsLeapMonth = leap;
    const Outcome viaRecord = Run([&] { return LunarCalendar::LunarDateToDate(lunarDate); });
    if (leap && month != INT32_MIN) {
        if (viaRecord != Run([&] { return LunarToGregorian(year, -month, day); })) std::abort();
    } else if (viaRecord != plain) {
        std::abort();
    }
    return 0;
}
