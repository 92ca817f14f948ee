/*
 * Checks the date value against fixed day numbers, in both directions, and then at its limits,
 * with times of day and for dates before day 0. Encoding is tested by the value or the exception
 * it gives, splitting by the triple, where 0, 0, 0 means no date. The last test covers the
 * exception classes that carry the messages.
 */
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace Platform;
using testing::StrEq;
using testing::ThrowsMessage;
using TestSupport::Split;
using TestSupport::Ymd;

namespace {

struct KnownDay {
    Ymd date;
    double value;
};

// Day numbers counted independently: 1899-12-30 is day 0, and the picker's start date
// 10 September 2002 is day 37509.
// clang-format off
const KnownDay kKnownDays[] = {
    {{1899, 12, 30}, 0},      {{1899, 12, 31}, 1},      {{1900, 1, 1}, 2},
    {{1900, 3, 1}, 61},       {{1899, 12, 29}, -1},     {{1, 1, 1}, -693593},
    {{9999, 12, 31}, 2958465}, {{2002, 9, 10}, 37509},  {{1912, 2, 18}, 4432},
    {{2000, 2, 29}, 36585},   {{1752, 9, 14}, -53797},
};
// clang-format on

TEST(DateTime, EncodesAndSplitsKnownDays) {
    // Exact comparison is right here: whole day numbers of this size have an exact double.
    for (const KnownDay& k : kKnownDays) {
        EXPECT_EQ(EncodeDate(k.date.Year, k.date.Month, k.date.Day), k.value) << k.date;
        EXPECT_EQ(Split(k.value), k.date) << k.value;
    }
}

TEST(DateTime, SplitLooksOnlyAtTheCalendarDay) {
    // Before the epoch the time of day is counted forward from midnight: -1.25 is
    // 29 December 1899 at 06:00.
    EXPECT_EQ(Split(37509.4857631944), (Ymd{2002, 9, 10}));
    // Just short of midnight, so rounding to the nearest day would give 11 September.
    EXPECT_EQ(Split(37509.999999), (Ymd{2002, 9, 10}));
    EXPECT_EQ(Split(-1.25), (Ymd{1899, 12, 29}));
    // Cut toward zero, -0.5 is day 0 at noon, the same moment as 0.5. Rounding down would give 29
    // December.
    EXPECT_EQ(Split(-0.5), (Ymd{1899, 12, 30}));
}

// -693594 and 2958466 lie one day beyond the first and last entries of the known days, so both
// limits are pinned from each side. Values such as 1e300 fit no integer type, so the range must be
// judged on the double before any conversion.
TEST(DateTime, SplitGivesZeroForValuesWithoutADate) {
    // clang-format off
    const double values[] = {std::numeric_limits<double>::quiet_NaN(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity(),
                             -693594.0,  // 31 December of year 0
                             2958466.0,  // 1 January 10000
                             1e300, -1e300, std::numeric_limits<double>::max()};
    // clang-format on
    for (const double v : values) EXPECT_EQ(Split(v), (Ymd{0, 0, 0})) << v;
    // The smallest positive double is still a time on day 0, not a value without a date.
    EXPECT_EQ(Split(std::numeric_limits<double>::denorm_min()), (Ymd{1899, 12, 30}));
}

TEST(DateTime, EncodeRefusesInvalidTriples) {
    // clang-format off
    const Ymd invalid[] = {{1900, 2, 29}, {2001, 2, 29}, {2000, 2, 30}, {2011, 4, 31}, {2011, 13, 1},
                           {2011, 0, 1},  {2011, 1, 0},  {2011, 1, 32}, {0, 1, 1},     {10000, 1, 1},
                           {-1, 1, 1},    {INT32_MIN, INT32_MIN, INT32_MIN}, {INT32_MAX, INT32_MAX, INT32_MAX}};
    // clang-format on
    for (const Ymd& d : invalid) {
        EXPECT_THAT([&d] { EncodeDate(d.Year, d.Month, d.Day); },
                    ThrowsMessage<EConvertError>(StrEq("Invalid argument to date encode")))
            << d;
    }
}

TEST(DateTime, TimeOfDayIsKeptWhenTheDateChanges) {
    const double start = 37509.4857631944;  // 10 September 2002 11:39:29.940
    // The tolerance is needed because a double near 37509 has steps of about 7e-12, so the
    // fraction loses its last digits.
    EXPECT_NEAR(TimeOf(start), 0.4857631944, 1e-9);
    EXPECT_EQ(DateOf(start), 37509.0);
    EXPECT_NEAR(CombineDateTime(4432.0, TimeOf(start)), 4432.4857631944, 1e-9);
    // Before the epoch the time goes the other way, and the day stays the same.
    const double early = CombineDateTime(-53797.0, 0.25);
    // The joined value has to be -53797.25. A plain sum, -53796.75, would be cut to -53796, which
    // is 15 September.
    EXPECT_EQ(Split(early), (Ymd{1752, 9, 14}));
    EXPECT_NEAR(TimeOf(early), 0.25, 1e-9);
}

TEST(Exceptions, CarryTheirMessageAsUtf8) {
    const EConvertError convert("'x' is not a valid integer value");
    const std::exception& asStd = convert;
    EXPECT_STREQ(asStd.what(), "'x' is not a valid integer value");
    const ECommonCalendarError calendar("Failed to set calendar date or time");
    const Exception& asBase = calendar;
    EXPECT_EQ(asBase.Message(), "Failed to set calendar date or time");
    // what() points into the exception's own string; the temporary lives until the comparison is
    // done.
    EXPECT_STREQ(Exception("農曆月份超出範圍!").what(), "農曆月份超出範圍!");
}

}  // namespace
