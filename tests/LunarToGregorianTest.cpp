#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>

using namespace LunarCalendar;
using testing::StrEq;
using testing::ThrowsMessage;
using TestSupport::Split;
using TestSupport::Ymd;

namespace {

struct ToGregorianCase {
    TLunarYmd lunar;
    Ymd gregorian;
};

// clang-format off
const ToGregorianCase kToGregorianCases[] = {
    // New years, and February of the leap year 1912.
    {{1, 1, 1}, {1912, 2, 18}},    {{3, 1, 1}, {1914, 1, 26}},    {{100, 1, 1}, {2011, 2, 3}},
    {{1, 1, 12}, {1912, 2, 29}},
    // A walk into the next Gregorian year uses that year's February (1916: 29 days).
    {{4, 1, 400}, {1916, 3, 19}},
    // A leap month of 30 days after month 5.
    {{3, 5, 29}, {1914, 6, 22}},   {{3, -5, 1}, {1914, 6, 23}},   {{3, -5, 30}, {1914, 7, 22}},
    {{3, 6, 1}, {1914, 7, 23}},
    // The leap month after month 10, and a month 12 in the next Gregorian year.
    {{73, -10, 1}, {1984, 11, 23}}, {{73, 11, 1}, {1984, 12, 22}}, {{73, 12, 30}, {1985, 2, 19}},
    {{74, 1, 1}, {1985, 2, 20}},   {{1, 12, 1}, {1913, 1, 7}},    {{1, 12, 30}, {1913, 2, 5}},
    {{2, 1, 1}, {1913, 2, 6}},
    // The last days of the table, past 31 December 2011.
    {{100, 12, 7}, {2011, 12, 31}}, {{100, 12, 8}, {2012, 1, 1}}, {{100, 12, 29}, {2012, 1, 22}},
    // The lunar year of 1911.
    {{-1, 1, 1}, {1911, 1, 30}},   {{-1, -6, 1}, {1911, 7, 26}},  {{-1, 11, 13}, {1912, 1, 1}},
    {{-1, 12, 30}, {1912, 2, 17}},
    // Corrected year ends: both directions meet.
    {{4, 11, 26}, {1916, 1, 1}},   {{4, 12, 29}, {1916, 2, 2}},   {{5, 1, 1}, {1916, 2, 3}},
    {{19, 12, 29}, {1931, 2, 16}}, {{19, 12, 30}, {1931, 2, 17}}, {{20, 1, 1}, {1931, 2, 17}},
    // The leap month 5 of 1933 has 30 days, month 6 29.
    {{22, -5, 30}, {1933, 7, 22}}, {{22, 6, 1}, {1933, 7, 23}},   {{22, 6, 29}, {1933, 8, 20}},
    {{22, 7, 1}, {1933, 8, 21}},
    // Days and months outside their range move along the day count.
    {{3, 5, 30}, {1914, 6, 23}},   {{1, 1, 31}, {1912, 3, 19}},   {{1, 0, 1}, {1912, 2, 18}},
    {{1, 13, 1}, {1913, 2, 6}},    {{3, 13, 1}, {1915, 2, 14}},   {{3, -3, 1}, {1914, 4, 25}},
    {{1, -3, 1}, {1912, 4, 17}},   {{1, 1, 0}, {1912, 2, 17}},    {{1, 1, -47}, {1912, 1, 1}},
    {{1, 1, 683}, {1913, 12, 31}}, {{1, -13, 1}, {1913, 2, 6}},   {{3, -13, 1}, {1915, 2, 13}},
};
// clang-format on

TEST(LunarToGregorian, ConvertsTheEdgeDates) {
    for (const ToGregorianCase& c : kToGregorianCases) {
        const TLunarYmd& l = c.lunar;
        const double value = LunarToGregorian(l.Year, l.Month, l.Day);
        EXPECT_EQ(value, static_cast<double>(static_cast<int64_t>(value))) << l << " has a time of day";
        EXPECT_EQ(Split(value), c.gregorian) << l;
    }
}

struct FailureCase {
    TLunarYmd lunar;
    std::string message;
};

const std::string kYearMessage = "農曆年份超出範圍（民國前1年至民國100年）!";
const std::string kMonthMessage = "農曆月份超出範圍!";
const std::string kEncodeMessage = "Invalid argument to date encode";

// clang-format off
const FailureCase kFailureCases[] = {
    {{0, 1, 1}, kYearMessage},           {{-2, 1, 1}, kYearMessage},
    {{101, 1, 1}, kYearMessage},         {{INT32_MIN, 1, 1}, kYearMessage},
    {{INT32_MAX, 1, 1}, kYearMessage},   {{0, 14, 1}, kYearMessage},
    {{1, 14, 1}, kMonthMessage},         {{1, -14, 1}, kMonthMessage},
    {{100, INT32_MAX, 1}, kMonthMessage}, {{100, INT32_MIN, 1}, kMonthMessage},
    {{1, 1, -48}, kEncodeMessage},       {{1, 1, 684}, kEncodeMessage},
    {{100, 13, 400}, kEncodeMessage},    {{-1, 1, -29}, kEncodeMessage},
    {{1, 1, INT32_MAX}, kEncodeMessage}, {{100, 13, INT32_MAX}, kEncodeMessage},
    {{1, 1, INT32_MIN}, kEncodeMessage}, {{100, -13, INT32_MIN}, kEncodeMessage},
};
// clang-format on

TEST(LunarToGregorian, RefusesWhatHasNoDate) {
    for (const FailureCase& c : kFailureCases) {
        const TLunarYmd& l = c.lunar;
        const auto convert = [&l] { LunarToGregorian(l.Year, l.Month, l.Day); };
        // The date encoding refuses with EConvertError; the engine's own refusals are
        // plain Exceptions.
        if (c.message == kEncodeMessage)
            EXPECT_THAT(convert, ThrowsMessage<Platform::EConvertError>(StrEq(c.message))) << l;
        else
            EXPECT_THAT(convert, ThrowsMessage<Platform::Exception>(StrEq(c.message))) << l;
    }
}

// The count checks the year itself rather than relying on the load before it: a year
// without a record gets the same refusal from it, never a read past the table.
TEST(DayOfLunar, RefusesAYearWithoutARecord) {
    for (const FailureCase& c : kFailureCases) {
        if (c.message != kYearMessage) continue;
        EXPECT_THAT([&c] { DayOfLunar(c.lunar); }, ThrowsMessage<Platform::Exception>(StrEq(kYearMessage))) << c.lunar;
    }
}

TEST(LunarDateToDate, TurnsTheLeapFlagIntoTheMonthsSign) {
    const struct {
        int32_t month;
        bool leap;
        Ymd gregorian;
    } cases[] = {
        {5, true, {1914, 6, 23}},    // the leap month after month 5
        {5, false, {1914, 5, 25}},   // regular month 5
        {-5, true, {1914, 5, 25}},   // the flag turns -5 back into a regular month
        {-5, false, {1914, 6, 23}},  // a negative month without the flag is the leap month
    };
    for (const auto& c : cases) {
        TLunarDate d;
        d.Year = 3;
        d.Month = c.month;
        d.Day = 1;
        d.IsLeapMonth = c.leap;
        EXPECT_EQ(Split(LunarDateToDate(d)), c.gregorian) << c.month << " " << c.leap;
    }
}

TEST(LunarDateToDate, RefusesTheSmallestMonthWithTheLeapFlag) {
    TLunarDate d;
    d.Year = 1;
    d.Month = INT32_MIN;
    d.Day = 1;
    d.IsLeapMonth = true;
    EXPECT_THAT([&d] { LunarDateToDate(d); }, ThrowsMessage<Platform::Exception>(StrEq(kMonthMessage)));
}

}  // namespace
