#include "calendar/LunarCalendar.h"
#include "calendar/WorkingState.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <iterator>
#include <numeric>
#include <stdexcept>
#include <string>

using namespace LunarCalendar;
using testing::StrEq;
using testing::ThrowsMessage;
using TestSupport::Split;
using TestSupport::Ymd;

namespace {

// A year's record as the year table gives it.
struct LoadCase {
    int32_t year;
    int32_t leapMonth;
    int32_t leapMonthDays;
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
    // The years that the conversions below leave loaded: 1999 and 2000 without a leap month,
    // 2001 with one after month 4, and 2011, the last year of the table.
    {88, 13, 0, 46, {30, 29, 29, 30, 29, 29, 30, 29, 30, 30, 30, 29}},
    {89, 13, 0, 35, {30, 30, 29, 29, 30, 29, 29, 30, 29, 30, 30, 29}},
    {90, 4, 29, 23, {30, 30, 29, 30, 30, 29, 29, 30, 29, 30, 29, 30}},
    {100, 13, 0, 33, {30, 29, 30, 30, 29, 30, 29, 29, 30, 29, 30, 29}},
};

// What a load of the case's year leaves: its fields, and the running totals of its months.
TLunarYearRecord LoadedRecord(const LoadCase& c) {
    TLunarYearRecord record{
        .LeapMonth = c.leapMonth, .LeapMonthDays = c.leapMonthDays, .NewYearOffset = c.newYearOffset};
    std::copy(c.monthDays.begin(), c.monthDays.end(), record.LunarMonthDays.begin() + 1);
    std::partial_sum(c.monthDays.begin(), c.monthDays.end(), record.DaysBeforeRegularMonth.begin() + 2);
    return record;
}

const LoadCase& LoadCaseOf(int32_t year) {
    const auto found = std::find_if(std::begin(kLoadCases), std::end(kLoadCases),
                                    [year](const LoadCase& c) { return c.year == year; });
    if (found == std::end(kLoadCases)) throw std::logic_error("no load case for year " + std::to_string(year));
    return *found;
}

// Each record is loaded after each of the others, so that anything a load fails to
// overwrite shows.
TEST(LoadLunarYear, DecodesEachRecordAndKeepsNothingOfTheRecordBefore) {
    for (const LoadCase& before : kLoadCases) {
        for (const LoadCase& c : kLoadCases) {
            LoadLunarYear(before.year);
            LoadLunarYear(c.year);
            EXPECT_EQ(WorkingState.LunarYear, LoadedRecord(c)) << c.year << " after " << before.year;
        }
    }
}

TEST(LoadLunarYear, RefusesYearsWithoutARecordAndKeepsTheLoadedOne) {
    LoadLunarYear(3);
    const TWorkingState loaded = WorkingState;
    for (const int32_t year : {0, -2, 101, INT32_MIN, INT32_MAX}) {
        EXPECT_THAT([year] { LoadLunarYear(year); },
                    ThrowsMessage<Platform::Exception>(StrEq("農曆年份超出範圍（民國前1年至民國100年）!")))
            << year;
        EXPECT_EQ(WorkingState, loaded) << year;
    }
}

TEST(MonthDaysFromMask, ReadsMonth1FromBit11AndIgnoresHigherBits) {
    const std::array<int32_t, 13> expected = {0, 30, 29, 30, 29, 29, 30, 29, 29, 30, 30, 29, 30};  // 101001001101
    const TMonthDays inverted = MonthDaysFromMask(2637 ^ 4095);
    const TMonthDays withHighBits = MonthDaysFromMask(2637 + 4096 * 5);
    for (int32_t m = 1; m <= 12; ++m) {
        const auto month = static_cast<size_t>(m);
        EXPECT_EQ(inverted[month], 59 - expected[month]) << m;
        EXPECT_EQ(withHighBits[month], expected[month]) << m;
    }
}

TEST(LoadLunarYear, NewYearsAtTheExtremeOffsets) {
    const struct {
        int32_t year;
        Ymd newYear;
    } cases[] = {{55, {1966, 1, 21}}, {9, {1920, 2, 20}}, {74, {1985, 2, 20}}, {1, {1912, 2, 18}}};
    for (const auto& c : cases) {
        LoadLunarYear(c.year);
        EXPECT_EQ(Split(TestSupport::Date(c.year + 1911, 1, 1) + WorkingState.LunarYear.NewYearOffset), c.newYear)
            << c.year;
    }
}

// The working state that a conversion leaves: February of the Gregorian year it went
// through last, and the record of the lunar year it loaded last.
struct LeftState {
    int32_t loadedYear;
    int32_t february;
};

TWorkingState ExpectedState(const LeftState& left) {
    return {.GregorianMonthDays = {0, 31, left.february, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
            .LunarYear = LoadedRecord(LoadCaseOf(left.loadedYear))};
}

// Program start: nothing loaded and no February, so that a conversion that sets neither shows.
void ClearWorkingState() {
    WorkingState.GregorianMonthDays[2] = 0;
    WorkingState.LunarYear = {};
}

TEST(WorkingState, GregorianToLunarLeavesTheDatesLunarYearLoaded) {
    const struct {
        Ymd gregorian;
        LeftState left;
    } cases[] = {
        {{2000, 3, 1}, {89, 29}},   // after the new year: the Gregorian year's own lunar year
        {{2001, 1, 10}, {89, 28}},  // before the new year of 2001: the lunar year of 2000
        {{2001, 6, 1}, {90, 28}},   // in a leap month
        {{1985, 2, 19}, {73, 28}},  // the day before a new year
        {{1912, 1, 1}, {-1, 29}},   // before the first new year of an ROC year: 1911's
        {{2011, 12, 31}, {100, 28}},
    };
    for (const auto& c : cases) {
        const TWorkingState expected = ExpectedState(c.left);
        ClearWorkingState();
        TestSupport::ToLunar(TestSupport::Date(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day));
        EXPECT_EQ(WorkingState, expected) << c.gregorian;
    }
}

TEST(WorkingState, LunarToGregorianLeavesTheLunarYearAndTheLastGregorianYearWalked) {
    const struct {
        TLunarYmd lunar;
        bool converts;
        LeftState left;
    } cases[] = {
        {{3, -5, 1}, true, {3, 28}},       // 23 June 1914
        {{1, 1, 12}, true, {1, 29}},       // 29 February 1912
        {{88, 11, 25}, true, {88, 29}},    // 1 January 2000, into the leap year after the new year's
        {{73, 12, 30}, true, {73, 28}},    // 19 February 1985
        {{-1, 12, 30}, true, {-1, 29}},    // 17 February 1912
        {{100, 12, 29}, true, {100, 29}},  // 22 January 2012
        // Refused date counts: before 1 January of the new year's Gregorian year, and past
        // the end of the next one.
        {{1, 1, -48}, false, {1, 29}},
        {{1, 1, 684}, false, {1, 28}},
    };
    for (const auto& c : cases) {
        const TWorkingState expected = ExpectedState(c.left);
        ClearWorkingState();
        const TLunarYmd& l = c.lunar;
        if (c.converts)
            LunarToGregorian(l.Year, l.Month, l.Day);
        else
            EXPECT_THROW(LunarToGregorian(l.Year, l.Month, l.Day), Platform::EConvertError) << l;
        EXPECT_EQ(WorkingState, expected) << l;
    }
}

TEST(IsGregorianLeapYear, FollowsTheGregorianRule) {
    // clang-format off
    const struct {
        int32_t year;
        bool leap;
    } cases[] = {{1912, true}, {2000, true}, {1913, false}, {1900, false}, {2100, false},
                 {1600, true}, {0, true},    {-4, true},    {INT32_MIN, true}, {INT32_MAX, false}};
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(IsGregorianLeapYear(c.year), c.leap) << c.year;
}

}  // namespace
