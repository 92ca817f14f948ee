// What a month calendar writes under a day's number: the festival that falls on the day,
// else the name of the lunar month on its first day, else the lunar day. Counted through
// the state-free core: nothing here reads or writes the working state.
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarNameTables.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// A festival on a day of a regular month. A leap month's days are no festivals.
struct TLunarFestival {
    int32_t Month;
    int32_t Day;
    std::string_view Name;
};

// clang-format off
inline constexpr std::array<TLunarFestival, 8> kLunarFestivals = {{
    {1, 1, "春節"}, {1, 15, "元宵"}, {5, 5, "端午"}, {7, 7, "七夕"},
    {7, 15, "中元"}, {8, 15, "中秋"}, {9, 9, "重陽"}, {12, 8, "臘八"}}};
// clang-format on

// The last day of month 12, whether it has 29 days or 30.
inline constexpr std::string_view kNewYearsEve = "除夕";

// No year of the table has a leap month after month 12, so the year's last day is the last
// day of its regular month 12.
constexpr bool NoLeapMonthEndsAYear() {
    for (const TDecodedLunarYear& year : DecodedLunarYears)
        if (year.LeapMonth == 12) return false;
    return true;
}
static_assert(NoLeapMonthEndsAYear());

// Every festival falls on a day that every month has (a month has 29 or 30 days), so every
// year has each of them once; the table runs in calendar order.
constexpr bool FestivalsAreInOrder() {
    for (std::size_t i = 0; i < kLunarFestivals.size(); ++i) {
        const TLunarFestival& festival = kLunarFestivals[i];
        if (festival.Month < 1 || festival.Month > 12 || festival.Day < 1 || festival.Day > 29) return false;
        if (i > 0) {
            const TLunarFestival& before = kLunarFestivals[i - 1];
            if (before.Month * 100 + before.Day >= festival.Month * 100 + festival.Day) return false;
        }
    }
    return true;
}
static_assert(FestivalsAreInOrder());

// clang-format off
inline constexpr std::array<std::string_view, 13> LeapMonthNames = {
    "", "閏正月", "閏二月", "閏三月", "閏四月", "閏五月", "閏六月", "閏七月", "閏八月", "閏九月", "閏十月",
    "閏十一月", "閏十二月"};
// clang-format on

// Each is 閏 followed by the regular month's name.
constexpr bool LeapMonthNamesMarkMonthNames() {
    constexpr std::string_view leap = "閏";
    for (std::size_t month = 1; month < MonthNames.size(); ++month) {
        const std::string_view name = LeapMonthNames[month];
        if (!name.starts_with(leap) || name.substr(leap.size()) != MonthNames[month]) return false;
    }
    return true;
}
static_assert(LeapMonthNamesMarkMonthNames());

enum class TLunarDayTextKind : uint8_t { None, Day, MonthName, Festival };

struct TLunarDayText {
    TLunarDayTextKind Kind = TLunarDayTextKind::None;
    std::string_view Text;  // empty for a day outside the table

    friend constexpr bool operator==(const TLunarDayText&, const TLunarDayText&) = default;
};

// The text for a day number (Platform::TDateTime's whole days); none outside the table.
constexpr TLunarDayText LunarDayText(int32_t dayNumber) {
    if (dayNumber < kFirstTableDay || dayNumber > kLastTableDay) return {};
    const TLunarYmd date = LunarOfDay(dayNumber);
    const bool leap = date.Month < 0;
    const auto month = static_cast<std::size_t>(leap ? -date.Month : date.Month);
    if (!leap) {
        if (month == 12 && date.Day == LunarYearRecord(date.Year).LunarMonthDays[12])
            return {TLunarDayTextKind::Festival, kNewYearsEve};
        for (const TLunarFestival& festival : kLunarFestivals)
            if (static_cast<std::size_t>(festival.Month) == month && festival.Day == date.Day)
                return {TLunarDayTextKind::Festival, festival.Name};
    }
    if (date.Day == 1) return {TLunarDayTextKind::MonthName, leap ? LeapMonthNames[month] : MonthNames[month]};
    return {TLunarDayTextKind::Day, DayNames[static_cast<std::size_t>(date.Day)]};
}

// One day of each kind, and the ends of the table.
static_assert(LunarDayText(DayNumberOf(2001, 6, 21)) == TLunarDayText{TLunarDayTextKind::MonthName, "五月"});
static_assert(LunarDayText(DayNumberOf(2001, 5, 23)) == TLunarDayText{TLunarDayTextKind::MonthName, "閏四月"});
static_assert(LunarDayText(DayNumberOf(2001, 6, 25)) == TLunarDayText{TLunarDayTextKind::Festival, "端午"});
static_assert(LunarDayText(DayNumberOf(2001, 6, 26)) == TLunarDayText{TLunarDayTextKind::Day, "初六"});
static_assert(LunarDayText(DayNumberOf(1911, 1, 30)) == TLunarDayText{TLunarDayTextKind::Festival, "春節"});
static_assert(LunarDayText(DayNumberOf(2012, 1, 22)) == TLunarDayText{TLunarDayTextKind::Festival, "除夕"});
static_assert(LunarDayText(DayNumberOf(1911, 1, 29)) == TLunarDayText{} &&
              LunarDayText(DayNumberOf(2012, 1, 23)) == TLunarDayText{});

}  // namespace LunarCalendar
