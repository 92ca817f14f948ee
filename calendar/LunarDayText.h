// What a month calendar writes under a day's number: the festival that falls on the day,
// else its solar term, else the name of the lunar month on its first day, else the lunar
// day; and the lunar months that a page of Gregorian days touches, each with its length,
// which the page's caption names. Counted through the state-free core: nothing here reads
// or writes the working state.
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarNameTables.h"
#include "calendar/SolarTerms.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// A festival on a day of a regular month (a leap month's days, with negative months, are no
// festivals).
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

enum class TLunarDayTextKind : uint8_t { None, Day, MonthName, SolarTerm, Festival };

struct TLunarDayText {
    TLunarDayTextKind Kind = TLunarDayTextKind::None;
    std::string_view Text;  // empty for a day outside the table

    friend constexpr bool operator==(const TLunarDayText&, const TLunarDayText&) = default;
};

// Everything the calendar says of a day of the table: its lunar date, and the festival and
// the solar term that fall on it (empty when none does).
struct TLunarDayNames {
    TLunarYmd Date;
    std::string_view Festival;
    std::string_view SolarTerm;
};

// The names of a day number (Platform::TDateTime's whole days) of kFirstTableDay..kLastTableDay.
constexpr TLunarDayNames LunarDayNamesOf(int32_t dayNumber) {
    TLunarDayNames names{LunarOfDay(dayNumber), {}, SolarTermOfDay(dayNumber)};
    const TLunarYmd& date = names.Date;
    if (date.Month == 12 && date.Day == LunarYearRecord(date.Year).LunarMonthDays[12]) names.Festival = kNewYearsEve;
    for (const TLunarFestival& festival : kLunarFestivals)
        if (festival.Month == date.Month && festival.Day == date.Day) names.Festival = festival.Name;
    return names;
}

// The one text under the number: festival, else term, else the month's name on its first
// day, else the day.
constexpr TLunarDayText LunarDayText(const TLunarDayNames& names) {
    if (!names.Festival.empty()) return {TLunarDayTextKind::Festival, names.Festival};
    if (!names.SolarTerm.empty()) return {TLunarDayTextKind::SolarTerm, names.SolarTerm};
    if (names.Date.Day == 1) return {TLunarDayTextKind::MonthName, LunarMonthName(names.Date.Month)};
    return {TLunarDayTextKind::Day, DayNames[static_cast<std::size_t>(names.Date.Day)]};
}

// The text for a day number; none outside the table.
constexpr TLunarDayText LunarDayText(int32_t dayNumber) {
    if (dayNumber < kFirstTableDay || dayNumber > kLastTableDay) return {};
    return LunarDayText(LunarDayNamesOf(dayNumber));
}

// One day of each kind, and the ends of the table.
static_assert(LunarDayText(DayNumberOf(2001, 6, 21)) == TLunarDayText{TLunarDayTextKind::SolarTerm, "夏至"});
static_assert(LunarDayText(DayNumberOf(2001, 7, 21)) == TLunarDayText{TLunarDayTextKind::MonthName, "六月"});
static_assert(LunarDayText(DayNumberOf(2001, 5, 23)) == TLunarDayText{TLunarDayTextKind::MonthName, "閏四月"});
static_assert(LunarDayText(DayNumberOf(2001, 6, 25)) == TLunarDayText{TLunarDayTextKind::Festival, "端午"});
static_assert(LunarDayText(DayNumberOf(2001, 6, 26)) == TLunarDayText{TLunarDayTextKind::Day, "初六"});
static_assert(LunarDayText(DayNumberOf(1911, 1, 30)) == TLunarDayText{TLunarDayTextKind::Festival, "春節"});
static_assert(LunarDayText(DayNumberOf(2012, 1, 22)) == TLunarDayText{TLunarDayTextKind::Festival, "除夕"});
static_assert(LunarDayText(DayNumberOf(1911, 1, 29)) == TLunarDayText{} &&
              LunarDayText(DayNumberOf(2012, 1, 23)) == TLunarDayText{});

}  // namespace LunarCalendar

namespace LunarCalendar {

// A lunar month as a page of the month calendar names it: its year, signed month and length
// (30 days 大, 29 小).
struct TLunarMonthOnPage {
    int32_t Year = 0;
    int32_t Month = 0;
    int32_t Length = 0;

    friend constexpr bool operator==(const TLunarMonthOnPage&, const TLunarMonthOnPage&) = default;
};

constexpr int32_t LunarMonthLength(int32_t year, int32_t signedMonth) {
    const TDecodedLunarYear& record = LunarYearRecord(year);
    return signedMonth < 0 ? record.LeapMonthDays : record.LunarMonthDays[static_cast<std::size_t>(signedMonth)];
}

// The lunar months that the days first..last (day numbers) touch within the table, in order.
// A Gregorian month of up to 31 days touches at most three.
struct TLunarMonthsOnPage {
    std::array<TLunarMonthOnPage, 3> Months{};
    std::size_t Count = 0;
};

constexpr TLunarMonthsOnPage LunarMonthsOnPage(int32_t first, int32_t last) {
    TLunarMonthsOnPage page;
    first = first < kFirstTableDay ? kFirstTableDay : first;
    last = last > kLastTableDay ? kLastTableDay : last;
    for (int32_t day = first; day <= last && page.Count < page.Months.size();) {
        const TLunarYmd date = LunarOfDay(day);
        const int32_t length = LunarMonthLength(date.Year, date.Month);
        page.Months[page.Count++] = {date.Year, date.Month, length};
        day += length - date.Day + 1;  // the next month's first day
    }
    return page;
}
static_assert(LunarMonthsOnPage(DayNumberOf(2001, 1, 1), DayNumberOf(2001, 1, 31)).Count == 2);
static_assert(LunarMonthsOnPage(DayNumberOf(1911, 1, 1), DayNumberOf(1911, 1, 31)).Count == 1);
static_assert(LunarMonthsOnPage(DayNumberOf(2012, 2, 1), DayNumberOf(2012, 2, 29)).Count == 0);

}  // namespace LunarCalendar
