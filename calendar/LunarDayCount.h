// The state-free core of both conversions: day numbers (whole days of the date value) to
// lunar dates and back, counted through the year records decoded at compile time. Nothing
// here reads or writes the working state.
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/LunarYearTable.h"
#include "calendar/LunarYmd.h"
#include "calendar/MonthsInOrder.h"
#include "calendar/RangeMessages.h"
#include "platform/Exceptions.h"

#include <cstddef>
#include <cstdint>

namespace LunarCalendar {

// The first and last days of the table: the new year of 1911 and the last day of year 100.
inline constexpr int32_t kFirstTableDay = DecodedLunarYears.front().NewYearDay;
inline constexpr int32_t kLastTableDay = DecodedLunarYears.back().NewYearDay + DecodedLunarYears.back().Length() - 1;

// The decoded record of a lunar year. Raises Platform::Exception with kLunarYearRangeMessage
// for a year that has none, so that no count reads past the table.
constexpr const TDecodedLunarYear& LunarYearRecord(int32_t year) {
    const int32_t row = LunarYearRow(year);
    if (row < 0) throw Platform::Exception(kLunarYearRangeMessage);
    return DecodedLunarYears[static_cast<std::size_t>(row)];
}

// A first guess at the row of the lunar year of a day, by the mean Gregorian year.
constexpr std::size_t GuessLunarYearRow(int32_t dayNumber) {
    return static_cast<std::size_t>((dayNumber - kFirstTableDay) * 4 / 1461);
}

// The guess is at most one row out for every day of the table, since every new year falls
// within 21 January .. 20 February. The guess grows with the day, so the first and the last
// day of each year show it.
constexpr bool GuessIsAtMostOneRowOut() {
    for (std::size_t row = 0; row < DecodedLunarYears.size(); ++row) {
        const TDecodedLunarYear& year = DecodedLunarYears[row];
        if (GuessLunarYearRow(year.NewYearDay) + 1 < row) return false;
        const std::size_t last = GuessLunarYearRow(year.NewYearDay + year.Length() - 1);
        if (last > row + 1 || last >= DecodedLunarYears.size()) return false;
    }
    return true;
}
static_assert(GuessIsAtMostOneRowOut());

// The row of the lunar year in which a day of kFirstTableDay..kLastTableDay lies.
constexpr std::size_t LunarYearRowOfDay(int32_t dayNumber) {
    std::size_t row = GuessLunarYearRow(dayNumber);
    if (dayNumber < DecodedLunarYears[row].NewYearDay)
        --row;
    else if (row + 1 < DecodedLunarYears.size() && dayNumber >= DecodedLunarYears[row + 1].NewYearDay)
        ++row;
    return row;
}

// The lunar date of a day of kFirstTableDay..kLastTableDay: its lunar year's months in
// calendar order, counted from the new year.
constexpr TLunarYmd LunarOfDay(int32_t dayNumber) {
    const TDecodedLunarYear& year = DecodedLunarYears[LunarYearRowOfDay(dayNumber)];
    int32_t day = dayNumber - year.NewYearDay + 1;
    for (const TLunarMonth& month : year.Months) {
        if (day <= month.Days) return {year.Year, month.Month, day};
        day -= month.Days;
    }
    return {year.Year, 13, day};  // not reached: the day lies within the year's months
}

// The lunar date of a Gregorian date within the table (30 January 1911 .. 22 January 2012).
constexpr TLunarYmd LunarOfGregorian(int32_t year, int32_t month, int32_t day) {
    return LunarOfDay(DayNumberOf(year, month, day));
}

// The day number of a lunar date with a month of magnitude 0..13 and any day; raises like
// LunarYearRecord for a year without a record. A day or month outside its range moves the
// result along the count: see TDecodedLunarYear::DaysBeforeSignedMonth. 64 bits hold the
// sum for any 32-bit day.
constexpr int64_t DayOfLunar(const TLunarYmd& date) {
    const TDecodedLunarYear& year = LunarYearRecord(date.Year);
    return int64_t{year.NewYearDay} - 1 + year.DaysBeforeSignedMonth(date.Month) + date.Day;
}

// Known conversions, one for each way of counting.
static_assert(LunarOfGregorian(1912, 2, 18) == TLunarYmd{1, 1, 1});      // the first new year of an ROC year
static_assert(LunarOfGregorian(1912, 1, 1) == TLunarYmd{-1, 11, 13});    // before it: the year of 1911
static_assert(LunarOfGregorian(2011, 1, 1) == TLunarYmd{99, 11, 27});    // before the new year of 2011
static_assert(LunarOfGregorian(1984, 11, 23) == TLunarYmd{73, -10, 1});  // the leap month after month 10
static_assert(LunarOfGregorian(1984, 12, 22) == TLunarYmd{73, 11, 1});   // the month after it
static_assert(LunarOfGregorian(2011, 12, 31) == TLunarYmd{100, 12, 7});  // the last day of 2011
static_assert(DayOfLunar({3, -5, 1}) == DayNumberOf(1914, 6, 23));       // a 30-day leap month after month 5
static_assert(DayOfLunar({3, 6, 1}) == DayNumberOf(1914, 7, 23));        // the month after it
static_assert(DayOfLunar({3, -3, 1}) == DayNumberOf(1914, 4, 25));       // leap flag on another month
static_assert(DayOfLunar({1, 13, 1}) == DayNumberOf(1913, 2, 6));        // month 13: the next new year
static_assert(DayOfLunar({100, 12, 29}) == DayNumberOf(2012, 1, 22));    // the last day of the table
static_assert(kFirstTableDay == DayNumberOf(1911, 1, 30) && kLastTableDay == DayNumberOf(2012, 1, 22));

}  // namespace LunarCalendar
