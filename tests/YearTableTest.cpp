/*
 * Checks how lunar year records are decoded, against known years, and checks the Gregorian
 * leap-year rule. LoadLunarYear leaves its result in shared variables (LeapMonth, LeapMonthDays,
 * NewYearOffset, LunarMonthDays), so a test loads a year first and reads them before the next load
 * overwrites them. FillLunarMonthDays is also tested directly, with a bit mask of month sizes.
 * Years count from 1912 as 1, with -1 for 1911 and no year 0.
 */
#include "calendar/LunarCalendar.h"
#include "calendar/LunarCalendarState.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

using namespace LunarCalendar;
using TestSupport::Split;
using TestSupport::Ymd;

namespace {

struct LoadCase {
    int32_t year;
    // 13 stands for no leap month and goes with a leapMonthDays of 0.
    int32_t leapMonth;
    int32_t leapMonthDays;
    // Days from 1 January, itself 0, to the lunar New Year: 48 in 1912 gives 18 February.
    int32_t newYearOffset;
    std::array<int32_t, 12> monthDays;  // months 1..12
};

const LoadCase kLoadCases[] = {
    {1, 13, 0, 48, {30, 29, 30, 29, 29, 30, 29, 29, 30, 30, 29, 30}},
    {3, 5, 30, 25, {30, 30, 29, 30, 29, 29, 30, 29, 29, 30, 29, 30}},
    // A mask with a leading zero (0694).
    {15, 13, 0, 43, {29, 29, 30, 29, 30, 29, 30, 30, 29, 30, 30, 29}},
    // The only leap month after month 10.
    {73, 10, 29, 32, {30, 29, 30, 30, 29, 29, 30, 29, 29, 30, 30, 30}},
    // The year of 1911, before the first ROC year.
    {-1, 6, 29, 29, {30, 29, 30, 29, 29, 30, 29, 30, 30, 29, 30, 30}},
    // Corrected records: 1916 begins on 3 February; 1932 has its own month sizes; the leap
    // month 5 of 1933 has 30 days and month 6 29; month 4 of 1943 has 30 days.
    {5, 13, 0, 33, {30, 30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29}},
    {21, 13, 0, 36, {30, 30, 30, 29, 30, 29, 30, 29, 29, 30, 29, 30}},
    {22, 5, 30, 25, {29, 30, 30, 29, 30, 29, 30, 29, 30, 29, 29, 30}},
    {32, 13, 0, 35, {29, 30, 29, 30, 29, 30, 30, 29, 30, 29, 30, 29}},
};

TEST(LoadLunarYear, DecodesRecords) {
    for (const LoadCase& c : kLoadCases) {
        LoadLunarYear(c.year);
        EXPECT_EQ(LeapMonth, c.leapMonth) << c.year;
        EXPECT_EQ(LeapMonthDays, c.leapMonthDays) << c.year;
        EXPECT_EQ(NewYearOffset, c.newYearOffset) << c.year;
        // LunarMonthDays is indexed by the month itself, the case's array from 0, hence the m - 1.
        for (int32_t m = 1; m <= 12; ++m)
            EXPECT_EQ(LunarMonthDays[static_cast<size_t>(m)], c.monthDays[static_cast<size_t>(m - 1)])
                << "year " << c.year << " month " << m;
    }
}

// Year 3 has a leap month 5 of 30 days and year 4 has none, so values left over from the first
// load would show after the second.
TEST(LoadLunarYear, KeepsNothingOfTheRecordBefore) {
    LoadLunarYear(3);
    LoadLunarYear(4);
    EXPECT_EQ(LeapMonth, 13);
    EXPECT_EQ(LeapMonthDays, 0);
    EXPECT_EQ(NewYearOffset, 44);
}

TEST(LoadLunarYear, RefusesYearsWithoutARecord) {
    // The gap between -1 and 1, a year just past each end, and the extremes of int32_t, where
    // arithmetic on the year ahead of a range check could overflow.
    for (const int32_t year : {0, -2, 101, INT32_MIN, INT32_MAX}) {
        try {
            LoadLunarYear(year);
            ADD_FAILURE() << year << " was loaded";
        } catch (const Platform::Exception& e) {
            EXPECT_STREQ(e.what(), "農曆年份超出範圍（民國前1年至民國100年）!") << year;
        }
    }
}

TEST(FillLunarMonthDays, ReadsMonth1FromBit11AndIgnoresHigherBits) {
    // A set bit is a month of 30 days, a clear one 29: bit 11 is set, so month 1 has 30; bit 10 is
    // clear, so month 2 has 29.
    FillLunarMonthDays(2637);  // 101001001101
    const std::array<int32_t, 13> expected = {0, 30, 29, 30, 29, 29, 30, 29, 29, 30, 30, 29, 30};
    for (int32_t m = 1; m <= 12; ++m) EXPECT_EQ(LunarMonthDays[static_cast<size_t>(m)], expected[static_cast<size_t>(m)]);
    // Adding 4096 * 5 sets bits 12 and 14 and leaves the low twelve as they were.
    FillLunarMonthDays(2637 + 4096 * 5);
    for (int32_t m = 1; m <= 12; ++m) EXPECT_EQ(LunarMonthDays[static_cast<size_t>(m)], expected[static_cast<size_t>(m)]);
}

TEST(LoadLunarYear, NewYearsAtTheExtremeOffsets) {
    const struct {
        int32_t year;
        Ymd newYear;
    } cases[] = {{55, {1966, 1, 21}}, {9, {1920, 2, 20}}, {74, {1985, 2, 20}}, {1, {1912, 2, 18}}};
    for (const auto& c : cases) {
        LoadLunarYear(c.year);
        // Adding 1911 gives the Gregorian year only for years from 1 up; -1 would come out as
        // 1910.
        EXPECT_EQ(Split(TestSupport::Date(c.year + 1911, 1, 1) + NewYearOffset), c.newYear) << c.year;
    }
}

TEST(IsGregorianLeapYear, FollowsTheGregorianRule) {
    const struct {
        int32_t year;
        bool leap;
    } cases[] = {{1912, true}, {2000, true}, {1913, false}, {1900, false}, {2100, false},
                 {1600, true}, {0, true},    {-4, true},    {INT32_MIN, true}, {INT32_MAX, false}};
    // INT32_MIN divides by 4 but not by 100, so it is a leap year.
    for (const auto& c : cases) EXPECT_EQ(IsGregorianLeapYear(c.year), c.leap) << c.year;
}

}  // namespace
