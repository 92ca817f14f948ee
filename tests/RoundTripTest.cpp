// Exhaustive checks over every day of the table, in both directions.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarCalendarState.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

using namespace LunarCalendar;
using TestSupport::Date;
using TestSupport::Lunar;
using TestSupport::Split;
using TestSupport::ToLunar;

namespace {

// The day after a lunar date, by the months of its year in calendar order.
Lunar NextLunarDay(const Lunar& l) {
    // Replaces whatever year was loaded, since the month lengths below are read from the shared
    // state.
    LoadLunarYear(l.Year);
    const int32_t length = l.Month < 0 ? LeapMonthDays : LunarMonthDays[static_cast<size_t>(l.Month)];
    if (l.Day < length) return {l.Year, l.Month, l.Day + 1};
    // The leap month follows the regular month of the same number: in year 3, (5, 30) is followed
    // by (-5, 1), and the end of month -5 leads on to month 6.
    if (l.Month > 0 && l.Month == LeapMonth) return {l.Year, -l.Month, 1};
    const int32_t regular = l.Month < 0 ? -l.Month : l.Month;
    if (regular < 12) return {l.Year, regular + 1, 1};
    // Year -1 is followed by year 1.
    return {l.Year == -1 ? 1 : l.Year + 1, 1, 1};
}

// Two conversions wrong in the same way could still undo each other, so each day's lunar date must
// also be the successor of the day before's, which shows a skipped or repeated date.
TEST(RoundTrip, EveryGregorianDayConvertsToLunarAndBack) {
    const double first = Date(1912, 1, 1), last = Date(2011, 12, 31);
    Lunar previous = ToLunar(first);
    // The new year of 1912 falls on 18 February, so 1 January still belongs to year -1.
    EXPECT_EQ(previous, (Lunar{-1, 11, 13}));
    int32_t days = 0;
    for (double day = first; day <= last; ++day, ++days) {
        const Lunar l = ToLunar(day);
        ASSERT_EQ(LunarToGregorian(l.Year, l.Month, l.Day), day) << Split(day) << " -> " << l;
        if (day > first) {
            ASSERT_EQ(l, NextLunarDay(previous)) << Split(day) << " follows " << previous;
        }
        previous = l;
    }
    // 100 years of 365 days, plus 25 leap days from 1912 to 2008.
    EXPECT_EQ(days, 36525);
    EXPECT_EQ(previous, (Lunar{100, 12, 7}));
}

TEST(RoundTrip, EveryLunarDayConvertsToGregorianAndBack) {
    // GregorianToLunar takes the Gregorian years 1912..2011 only.
    const double firstConvertible = Date(1912, 1, 1), lastConvertible = Date(2011, 12, 31);
    int32_t dates = 0, leapDates = 0, beyond = 0;
    for (int32_t year = -1; year <= 100; year = (year == -1 ? 1 : year + 1)) {
        LoadLunarYear(year);
        // Taken before the loops because the conversions inside them load lunar years into the
        // same shared state.
        const int32_t leapMonth = LeapMonth, leapDays = LeapMonthDays;
        const auto monthDays = LunarMonthDays;
        for (int32_t m = 1; m <= 12; ++m) {
            for (const int32_t month : {m, -m}) {
                if (month < 0 && m != leapMonth) continue;
                const int32_t length = month < 0 ? leapDays : monthDays[static_cast<size_t>(m)];
                for (int32_t day = 1; day <= length; ++day) {
                    const double value = LunarToGregorian(year, month, day);
                    if (value < firstConvertible) continue;  // 1911, in the year before year 1
                    if (value > lastConvertible) {
                        ++beyond;
                        continue;
                    }
                    ASSERT_EQ(ToLunar(value), (Lunar{year, month, day})) << Split(value);
                    // Dates of year -1 that fall in 1912 are still converted both ways, but stay
                    // out of the totals, which cover years 1..100.
                    if (year >= 1) {
                        ++dates;
                        if (month < 0) ++leapDates;
                    }
                }
            }
        }
    }
    // Years 1..100 run from 18 February 1912 to 22 January 2012: 36,499 days, 1,055 of
    // them in leap months; the last 22 fall in January 2012.
    EXPECT_EQ(dates + beyond, 36499);
    EXPECT_EQ(leapDates, 1055);
    // In year 100, day 8 of month 12 is 1 January 2012 and the month ends on day 29, which gives
    // 22 days.
    EXPECT_EQ(beyond, 22);
}

}  // namespace
