// The names of lunar months and days, indexed from 1 as the calendar counts (entry 0 is
// unused). Constants only: nothing here reads or writes the working state.
#pragma once

#include <array>
#include <string_view>

namespace LunarCalendar {

// clang-format off
inline constexpr std::array<std::string_view, 13> MonthNames = {
    "", "正月", "二月", "三月", "四月", "五月", "六月", "七月", "八月", "九月", "十月", "十一月", "十二月"};

inline constexpr std::array<std::string_view, 31> DayNames = {
    "",     "初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
    "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
    "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
// clang-format on

}  // namespace LunarCalendar
