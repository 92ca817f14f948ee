#include "calendar/LunarCalendar.h"
#include "calendar/WorkingState.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <climits>

using namespace LunarCalendar;
using testing::StrEq;
using testing::ThrowsMessage;
using TestSupport::CurrentEngineState;
using TestSupport::Split;
using TestSupport::Ymd;

namespace {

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
};

// Each record is loaded after each of the others, so that anything a load fails to
// overwrite shows.
TEST(LoadLunarYear, DecodesEachRecordAndKeepsNothingOfTheRecordBefore) {
    for (const LoadCase& before : kLoadCases) {
        for (const LoadCase& c : kLoadCases) {
            LoadLunarYear(before.year);
            LoadLunarYear(c.year);
            EXPECT_EQ(LeapMonth, c.leapMonth) << c.year << " after " << before.year;
            EXPECT_EQ(LeapMonthDays, c.leapMonthDays) << c.year << " after " << before.year;
            EXPECT_EQ(NewYearOffset, c.newYearOffset) << c.year << " after " << before.year;
            int32_t daysBefore = 0;
            for (int32_t m = 1; m <= 12; ++m) {
                const auto month = static_cast<size_t>(m);
                EXPECT_EQ(LunarMonthDays[month], c.monthDays[month - 1])
                    << "year " << c.year << " month " << m << " after " << before.year;
                EXPECT_EQ(DaysBeforeRegularMonth[month], daysBefore)
                    << "year " << c.year << " month " << m << " after " << before.year;
                daysBefore += c.monthDays[month - 1];
            }
            EXPECT_EQ(DaysBeforeRegularMonth[13], daysBefore) << c.year << " after " << before.year;
        }
    }
}

TEST(LoadLunarYear, RefusesYearsWithoutARecordAndKeepsTheLoadedOne) {
    LoadLunarYear(3);
    const TestSupport::EngineState loaded = CurrentEngineState();
    for (const int32_t year : {0, -2, 101, INT32_MIN, INT32_MAX}) {
        EXPECT_THAT([year] { LoadLunarYear(year); },
                    ThrowsMessage<Platform::Exception>(StrEq("農曆年份超出範圍（民國前1年至民國100年）!")))
            << year;
        EXPECT_EQ(CurrentEngineState(), loaded) << year;
    }
}

TEST(FillLunarMonthDays, ReadsMonth1FromBit11AndIgnoresHigherBits) {
    const std::array<int32_t, 13> expected = {0, 30, 29, 30, 29, 29, 30, 29, 29, 30, 30, 29, 30};  // 101001001101
    FillLunarMonthDays(2637 ^ 4095);  // every month the other way first
    for (int32_t m = 1; m <= 12; ++m) {
        const auto month = static_cast<size_t>(m);
        EXPECT_EQ(LunarMonthDays[month], 59 - expected[month]) << m;
    }
    FillLunarMonthDays(2637 + 4096 * 5);
    for (int32_t m = 1; m <= 12; ++m) {
        const auto month = static_cast<size_t>(m);
        EXPECT_EQ(LunarMonthDays[month], expected[month]) << m;
    }
}

TEST(LoadLunarYear, NewYearsAtTheExtremeOffsets) {
    const struct {
        int32_t year;
        Ymd newYear;
    } cases[] = {{55, {1966, 1, 21}}, {9, {1920, 2, 20}}, {74, {1985, 2, 20}}, {1, {1912, 2, 18}}};
    for (const auto& c : cases) {
        LoadLunarYear(c.year);
        EXPECT_EQ(Split(TestSupport::Date(c.year + 1911, 1, 1) + NewYearOffset), c.newYear) << c.year;
    }
}

// The working state that a conversion leaves: February of the Gregorian year it went
// through last, and the record of the lunar year it loaded last.
struct LeftState {
    int32_t loadedYear;
    int32_t february;
};

TestSupport::EngineState ExpectedState(const LeftState& left) {
    LoadLunarYear(left.loadedYear);
    GregorianMonthDays[2] = left.february;
    return CurrentEngineState();
}

// Program start: nothing loaded, so that a conversion that loads nothing shows.
void ClearWorkingState() {
    GregorianMonthDays[2] = 0;
    LunarMonthDays = {};
    DaysBeforeRegularMonth = {};
    LeapMonth = LeapMonthDays = NewYearOffset = 0;
}

TEST(WorkingState, GregorianToLunarLeavesTheDatesLunarYearLoaded) {
    const struct {
        Ymd gregorian;
        LeftState left;
    } cases[] = {
        {{2000, 3, 1}, {89, 29}},    // after the new year: the Gregorian year's own lunar year
        {{2001, 1, 10}, {89, 28}},   // before the new year of 2001: the lunar year of 2000
        {{2001, 6, 1}, {90, 28}},    // in a leap month
        {{1985, 2, 19}, {73, 28}},   // the day before a new year
        {{1912, 1, 1}, {-1, 29}},    // before the first new year of an ROC year: 1911's
        {{2011, 12, 31}, {100, 28}},
    };
    for (const auto& c : cases) {
        const TestSupport::EngineState expected = ExpectedState(c.left);
        ClearWorkingState();
        TestSupport::ToLunar(TestSupport::Date(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day));
        EXPECT_EQ(CurrentEngineState(), expected) << c.gregorian;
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
        const TestSupport::EngineState expected = ExpectedState(c.left);
        ClearWorkingState();
        const TLunarYmd& l = c.lunar;
        if (c.converts)
            LunarToGregorian(l.Year, l.Month, l.Day);
        else
            EXPECT_THROW(LunarToGregorian(l.Year, l.Month, l.Day), Platform::EConvertError) << l;
        EXPECT_EQ(CurrentEngineState(), expected) << l;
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
