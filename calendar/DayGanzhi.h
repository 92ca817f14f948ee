// A day's place in the sixty-day cycle (干支 of the day, 乙卯日), which runs without a break
// through every calendar change: a function of the day number alone, state-free.
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/LunarNameTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// A day that begins the cycle (甲子日): 18 February 1912, the first day of ROC year 1.
inline constexpr int32_t kJiaziDay = DayNumberOf(1912, 2, 18);

// The day's place in the cycle, 0 (甲子) .. 59 (癸亥). 64-bit, so that no day number overflows.
constexpr int32_t DayCycleIndex(int32_t dayNumber) {
    return static_cast<int32_t>(FloorMod(static_cast<int64_t>(dayNumber) - kJiaziDay, 60));
}

// The sixty names, each a stem and a branch of three UTF-8 bytes each.
inline constexpr std::size_t kGanzhiBytes = 6;
inline constexpr auto kSixtyGanzhiBytes = [] {
    std::array<std::array<char, kGanzhiBytes>, 60> names{};
    for (std::size_t index = 0; index < names.size(); ++index) {
        const std::string_view stem = HeavenlyStems[index % 10 + 1], branch = EarthlyBranches[index % 12 + 1];
        for (std::size_t i = 0; i < 3; ++i) {
            names[index][i] = stem[i];
            names[index][3 + i] = branch[i];
        }
    }
    return names;
}();

// Every stem and branch name is one character of three UTF-8 bytes, which the table copies.
constexpr bool StemAndBranchNamesAreThreeBytes() {
    for (std::size_t i = 1; i < HeavenlyStems.size(); ++i)
        if (HeavenlyStems[i].size() != 3) return false;
    for (std::size_t i = 1; i < EarthlyBranches.size(); ++i)
        if (EarthlyBranches[i].size() != 3) return false;
    return true;
}
static_assert(StemAndBranchNamesAreThreeBytes());

// The day's name in the cycle: "乙卯" for 21 June 2001 (written 乙卯日).
constexpr std::string_view DayGanzhiName(int32_t dayNumber) {
    const auto& name = kSixtyGanzhiBytes[static_cast<std::size_t>(DayCycleIndex(dayNumber))];
    return {name.data(), name.size()};
}

// The days that the almanacs give: 1912-02-18 and 1949-10-01 甲子, 2001-06-21 乙卯; the cycle
// is 60 days long; the ends of the day numbers have a name.
static_assert(DayGanzhiName(DayNumberOf(1912, 2, 18)) == "甲子" && DayGanzhiName(DayNumberOf(1949, 10, 1)) == "甲子");
static_assert(DayGanzhiName(DayNumberOf(2001, 6, 21)) == "乙卯" && DayGanzhiName(DayNumberOf(1912, 2, 17)) == "癸亥");
static_assert(DayGanzhiName(DayNumberOf(1911, 1, 30)) == DayGanzhiName(DayNumberOf(1911, 1, 30) + 60 * 500));
static_assert(DayGanzhiName(INT32_MIN).size() == kGanzhiBytes && DayGanzhiName(INT32_MAX).size() == kGanzhiBytes);

}  // namespace LunarCalendar
