// The day's place in the sixty-day cycle against a count of its own: from 1 October 1949, a
// 甲子 day, step one day at a time to each end of the lunar year table, the stem moving on
// one of ten and the branch one of twelve at each step (back at each step before it).
#include "calendar/DayGanzhi.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarNameTables.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <ostream>
#include <string>

using namespace LunarCalendar;

namespace {

std::string Name(std::size_t stem, std::size_t branch) {
    return std::string(HeavenlyStems[stem + 1]) + std::string(EarthlyBranches[branch + 1]);
}

}  // namespace

TEST(DayGanzhi, EveryDayOfTheTableByStepsFromAJiaziDay) {
    const int32_t start = DayNumberOf(1949, 10, 1);
    std::size_t stem = 0, branch = 0;
    for (int32_t day = start; day <= kLastTableDay; ++day, stem = (stem + 1) % 10, branch = (branch + 1) % 12)
        ASSERT_EQ(std::string(DayGanzhiName(day)), Name(stem, branch)) << "day number " << day;
    stem = 0, branch = 0;
    for (int32_t day = start; day >= kFirstTableDay; --day, stem = (stem + 9) % 10, branch = (branch + 11) % 12)
        ASSERT_EQ(std::string(DayGanzhiName(day)), Name(stem, branch)) << "day number " << day;
}

struct TKnownDay {
    int32_t Year, Month, Day;
    const char* Name;
};

void PrintTo(const TKnownDay& known, std::ostream* out) {
    *out << known.Year << "-" << known.Month << "-" << known.Day << " " << known.Name;
}

class DayGanzhiKnownDay : public testing::TestWithParam<TKnownDay> {};

// Days as the almanacs print them, and 10 October 1911 by the Julian day number (JDN + 49 mod 60
// counts from 甲子).
TEST_P(DayGanzhiKnownDay, AsPrinted) {
    const TKnownDay& known = GetParam();
    EXPECT_EQ(std::string(DayGanzhiName(DayNumberOf(known.Year, known.Month, known.Day))), known.Name);
}

INSTANTIATE_TEST_SUITE_P(Almanac, DayGanzhiKnownDay,
                         testing::Values(TKnownDay{1912, 2, 18, "甲子"}, TKnownDay{1949, 10, 1, "甲子"},
                                         TKnownDay{2001, 6, 21, "乙卯"}, TKnownDay{2000, 1, 1, "戊午"},
                                         TKnownDay{1911, 10, 10, "癸丑"}));
