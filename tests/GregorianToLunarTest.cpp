#include "calendar/LunarCalendar.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

using namespace LunarCalendar;
using testing::StrEq;
using testing::ThrowsMessage;
using TestSupport::Date;
using TestSupport::ToLunar;
using TestSupport::Ymd;

namespace {

struct ToLunarCase {
    Ymd gregorian;
    TLunarYmd lunar;
};

// clang-format off
const ToLunarCase kToLunarCases[] = {
    // The first days of the table, and the new year of the first ROC year.
    {{1912, 2, 18}, {1, 1, 1}},     {{1912, 2, 19}, {1, 1, 2}},
    // Before that new year: the lunar year of 1911.
    {{1912, 1, 1}, {-1, 11, 13}},   {{1912, 2, 17}, {-1, 12, 30}},
    // The day before a new year, by the backward count.
    {{1913, 2, 5}, {1, 12, 30}},    {{1913, 2, 6}, {2, 1, 1}},
    {{2011, 1, 1}, {99, 11, 27}},   {{2011, 2, 2}, {99, 12, 30}},  {{2011, 2, 3}, {100, 1, 1}},
    {{2011, 12, 31}, {100, 12, 7}},
    // A leap month of 29 days after month 5.
    {{2009, 6, 22}, {98, 5, 30}},   {{2009, 6, 23}, {98, -5, 1}},
    {{2009, 7, 21}, {98, -5, 29}},  {{2009, 7, 22}, {98, 6, 1}},
    // A leap month of 30 days after month 5.
    {{1914, 6, 22}, {3, 5, 29}},    {{1914, 6, 23}, {3, -5, 1}},
    {{1914, 7, 22}, {3, -5, 30}},   {{1914, 7, 23}, {3, 6, 1}},
    // A leap month after month 2.
    {{2004, 3, 20}, {93, 2, 30}},   {{2004, 3, 21}, {93, -2, 1}},
    {{2004, 4, 18}, {93, -2, 29}},  {{2004, 4, 19}, {93, 3, 1}},
    // The leap month after month 10, and its year running into 1985.
    {{1984, 11, 22}, {73, 10, 30}}, {{1984, 11, 23}, {73, -10, 1}},
    {{1984, 12, 21}, {73, -10, 29}}, {{1984, 12, 22}, {73, 11, 1}},
    {{1985, 1, 1}, {73, 11, 11}},   {{1985, 2, 19}, {73, 12, 30}}, {{1985, 2, 20}, {74, 1, 1}},
    // February of a Gregorian leap year.
    {{2000, 2, 29}, {89, 1, 25}},   {{2000, 3, 1}, {89, 1, 26}},   {{2001, 3, 1}, {90, 2, 7}},
    // Where the corrected records differ from the printed ones.
    {{1915, 12, 31}, {4, 11, 25}},  {{1916, 1, 1}, {4, 11, 26}},
    {{1916, 2, 2}, {4, 12, 29}},    {{1916, 2, 3}, {5, 1, 1}},
    {{1930, 12, 31}, {19, 11, 12}}, {{1931, 1, 1}, {19, 11, 13}},
    {{1931, 2, 16}, {19, 12, 29}},  {{1931, 2, 17}, {20, 1, 1}},
    {{1932, 12, 31}, {21, 12, 5}},  {{1933, 1, 1}, {21, 12, 6}},
    {{1933, 7, 22}, {22, -5, 30}},  {{1933, 7, 23}, {22, 6, 1}},
    {{1933, 8, 20}, {22, 6, 29}},   {{1933, 8, 21}, {22, 7, 1}},
    {{1943, 12, 31}, {32, 12, 5}},  {{1944, 1, 1}, {32, 12, 6}},
    {{1953, 8, 9}, {42, 6, 30}},    {{1953, 8, 10}, {42, 7, 1}},
    {{1989, 8, 1}, {78, 6, 30}},    {{1989, 8, 2}, {78, 7, 1}},
};
// clang-format on

TEST(GregorianToLunar, ConvertsTheEdgeDates) {
    for (const ToLunarCase& c : kToLunarCases) {
        const auto& g = c.gregorian;
        EXPECT_EQ(ToLunar(Date(g.Year, g.Month, g.Day)), c.lunar) << g;
    }
}

TEST(GregorianToLunar, IgnoresTheTimeOfDay) {
    EXPECT_EQ(ToLunar(Date(2002, 9, 10) + 0.4857631944), (TLunarYmd{91, 8, 4}));
    EXPECT_EQ(ToLunar(Date(2011, 2, 2) + 0.999999), (TLunarYmd{99, 12, 30}));
}

// A refused date changes nothing: the outputs are 0, and February and the loaded record
// stay as the conversion before left them (February of 2000 or 2001, a year without and a
// year with a leap month).
TEST(GregorianToLunar, RefusesDatesOutsideTheGregorianYears1912To2011AndChangesNoState) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // clang-format off
    const double values[] = {Date(1911, 12, 31), Date(2012, 1, 1), Date(1, 1, 1), Date(9999, 12, 31),
                             0.0, -1.0, nan, inf, -inf, 1e300, -1e300};
    // clang-format on
    for (const double v : values) {
        for (const double before : {Date(2000, 3, 1), Date(2001, 3, 1)}) {
            ToLunar(before);
            const TWorkingState state = WorkingState;
            TLunarYmd result{7, 7, 7};
            EXPECT_THAT([&] { GregorianToLunar(v, result.Year, result.Month, result.Day); },
                        ThrowsMessage<Platform::Exception>(StrEq("農曆轉換只能處理民國100年（西元2011年）以前的日期!")))
                << v;
            EXPECT_EQ(result, (TLunarYmd{0, 0, 0})) << v;
            EXPECT_EQ(WorkingState, state) << v;
        }
    }
}

}  // namespace
