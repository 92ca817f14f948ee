// The 24 solar terms (節氣) of the days that the lunar year table covers, on the days that the
// calendars of their time printed (docs/year-table.md): constant data made by
// scripts/generate-solar-terms (calendar/SolarTermDays.h); nothing is computed at run time and
// nothing here reads or writes the working state.
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/SolarTermDays.h"

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// In the order of the table's columns: the two terms of January first.
// clang-format off
inline constexpr std::array<std::string_view, 24> kSolarTermNames = {
    "小寒", "大寒", "立春", "雨水", "驚蟄", "春分", "清明", "穀雨", "立夏", "小滿", "芒種", "夏至",
    "小暑", "大暑", "立秋", "處暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"};
// clang-format on

// Every month of every year has two terms, the first on its 3rd..9th day and the second on
// its 18th..24th, so that a month's column pair names each of its days at most once.
constexpr bool SolarTermDaysAreInPlace() {
    for (const auto& year : kSolarTermDays)
        for (std::size_t month = 0; month < 12; ++month) {
            const int first = year[2 * month], second = year[2 * month + 1];
            if (first < 3 || first > 9 || second < 18 || second > 24) return false;
        }
    return true;
}
static_assert(SolarTermDaysAreInPlace());

// The solar term that falls on a Gregorian date, or an empty text. Years outside the table
// have none.
constexpr std::string_view SolarTermOn(int32_t year, int32_t month, int32_t day) {
    if (year < kFirstSolarTermYear || year >= kFirstSolarTermYear + static_cast<int32_t>(kSolarTermDays.size()) ||
        month < 1 || month > 12)
        return {};
    const auto& days = kSolarTermDays[static_cast<std::size_t>(year - kFirstSolarTermYear)];
    const std::size_t column = 2 * static_cast<std::size_t>(month - 1);
    if (days[column] == day) return kSolarTermNames[column];
    if (days[column + 1] == day) return kSolarTermNames[column + 1];
    return {};
}

// The solar term of a day number (Platform::TDateTime's whole days), or an empty text.
constexpr std::string_view SolarTermOfDay(int32_t dayNumber) {
    // Days outside the table's years have no term; checked first, so that no day number,
    // however far, overflows the date arithmetic below.
    constexpr int32_t firstDay = DayNumberOf(kFirstSolarTermYear, 1, 1);
    constexpr int32_t lastDay =
        DayNumberOf(kFirstSolarTermYear + static_cast<int32_t>(kSolarTermDays.size()) - 1, 12, 31);
    if (dayNumber < firstDay || dayNumber > lastDay) return {};
    namespace chrono = std::chrono;
    const chrono::year_month_day date{Platform::kDayZero + chrono::days{dayNumber}};
    return SolarTermOn(static_cast<int32_t>(date.year()), static_cast<int32_t>(static_cast<unsigned>(date.month())),
                       static_cast<int32_t>(static_cast<unsigned>(date.day())));
}
static_assert(SolarTermOfDay(DayNumberOf(2001, 6, 21)) == "夏至" && SolarTermOfDay(DayNumberOf(2001, 6, 22)).empty());
static_assert(SolarTermOfDay(DayNumberOf(1911, 1, 6)) == "小寒" && SolarTermOfDay(DayNumberOf(2012, 12, 21)) == "冬至");
static_assert(SolarTermOfDay(INT32_MIN).empty() && SolarTermOfDay(INT32_MAX).empty());

}  // namespace LunarCalendar
