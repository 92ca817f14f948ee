// The four pillars (年柱 月柱 日柱 時柱) of a moment in UTC+8: the year changes at the moment
// of 立春, the month at the moments of the twelve terms that open the months (立春, 驚蟄 ...
// 大雪, 小寒; calendar/SolarTermMoments.h, to the minute), the day at midnight or at 23:00 (the
// two schools of the 子 hour), the hour every two hours from 23:00. State-free constant data
// and functions; the caller turns a clock time into UTC+8 first.
#pragma once

#include "calendar/DayGanzhi.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/LunarNameTables.h"
#include "calendar/SolarTermMoments.h"
#include "calendar/SolarTerms.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace LunarCalendar {

// A place in the sixty cycle: 0 is 甲子, 1 乙丑 ... 59 癸亥; -1 for a pillar not known (the
// hour of a date without a time).
struct TPillar {
    int32_t Place = -1;
    constexpr bool Known() const { return Place >= 0; }
    constexpr int32_t Stem() const { return Place % 10; }    // 0 甲 .. 9 癸
    constexpr int32_t Branch() const { return Place % 12; }  // 0 子 .. 11 亥
    friend constexpr bool operator==(TPillar, TPillar) = default;
};

// The place of the stem and branch (0-based); they must have the same parity, as every
// pair of the cycle has.
constexpr TPillar PillarOf(int64_t stem, int64_t branch) {
    return {static_cast<int32_t>(FloorMod(6 * stem - 5 * branch, 60))};
}
static_assert(PillarOf(0, 0).Place == 0 && PillarOf(7, 5).Place == 17 && PillarOf(9, 11).Place == 59);

// "辛巳", or an empty text for a pillar not known.
constexpr std::array<std::string_view, 2> PillarNames(TPillar pillar) {
    if (!pillar.Known()) return {};
    return {HeavenlyStems[static_cast<std::size_t>(pillar.Stem()) + 1],
            EarthlyBranches[static_cast<std::size_t>(pillar.Branch()) + 1]};
}

// Minutes of UTC+8 counted from midnight starting day 0 (30 December 1899).
using TMinute = int64_t;
inline constexpr TMinute kMinutesPerDay = TMinute{24} * 60;

constexpr TMinute MinuteOf(int32_t dayNumber, int32_t hour, int32_t minute) {
    return int64_t{dayNumber} * kMinutesPerDay + int64_t{hour} * 60 + minute;
}
constexpr int32_t DayOfMinute(TMinute minute) {
    return static_cast<int32_t>((minute - FloorMod(minute, kMinutesPerDay)) / kMinutesPerDay);
}

// The day's pillar: the day's place in the sixty-day cycle.
constexpr TPillar DayPillarOf(int32_t dayNumber) { return {DayCycleIndex(dayNumber)}; }
static_assert(DayPillarOf(DayNumberOf(1949, 10, 1)).Place == 0 && DayPillarOf(DayNumberOf(2001, 6, 21)).Place == 51);

// The year pillar of the year that begins at 立春 of a Gregorian year: 1984 is 甲子.
constexpr TPillar YearPillarOf(int32_t year) { return {static_cast<int32_t>(FloorMod(int64_t{year} - 1984, 60))}; }

// The month pillar of the month that a term of a Gregorian month opens: 立春 (February)
// opens 寅, 小寒 (January) 丑. The stem of 寅 follows the stem of its year (五虎遁: 甲 and
// 己 years begin at 丙寅, 乙 and 庚 at 戊寅 ...), and the months count on from it.
constexpr TPillar MonthPillarOf(int32_t year, int32_t month) {
    const int32_t fromTiger = (month + 10) % 12;  // 寅 0 .. 丑 11
    const int32_t yearStem = YearPillarOf(month == 1 ? year - 1 : year).Stem();
    const int32_t tigerStem = (yearStem % 5 * 2 + 2) % 10;
    return PillarOf(tigerStem + fromTiger, fromTiger + 2);
}
static_assert(MonthPillarOf(2001, 6) == PillarOf(0, 6) && MonthPillarOf(1985, 1) == PillarOf(3, 1));

// The hour pillar of a minute of a day: the branch by the 時辰 (子 23:00-00:59, 丑 01:00 ...),
// the stem from the stem of the day whose 子 hour it is (五鼠遁: 甲 and 己 days begin at 甲子,
// 乙 and 庚 at 丙子 ...). The 子 hour that begins at 23:00 is the next day's, in both schools.
constexpr TPillar HourPillarOf(int32_t dayNumber, int32_t minuteOfDay) {
    const int32_t branch = (minuteOfDay + 60) / 120 % 12;
    const int32_t ziDay = minuteOfDay >= 23 * 60 ? dayNumber + 1 : dayNumber;
    return PillarOf(DayPillarOf(ziDay).Stem() % 5 * 2 + branch, branch);
}

// The years of the moments' table, and the span of minutes whose pillars it decides: from the
// first term of its first year to the end of its last.
inline constexpr int32_t kLastSolarTermMomentYear =
    kFirstSolarTermMomentYear + static_cast<int32_t>(kSolarTermMoments.size()) - 1;

// The moment of the term that opens a Gregorian month (1..12). Before the table's years it is
// the earliest minute and after them the latest, so that no minute reads past the table.
constexpr TMinute SolarTermMomentOf(int32_t year, int32_t month) {
    if (year < kFirstSolarTermMomentYear) return std::numeric_limits<TMinute>::min();
    if (year > kLastSolarTermMomentYear) return std::numeric_limits<TMinute>::max();
    const TSolarTermMoment& moment = kSolarTermMoments[static_cast<std::size_t>(year - kFirstSolarTermMomentYear)]
                                                      [static_cast<std::size_t>(month - 1)];
    return MinuteOf(DayNumberOf(year, month, moment.Day), moment.Hour, moment.Minute);
}
static_assert(SolarTermMomentOf(1910, 12) < SolarTermMomentOf(1911, 1) &&
              SolarTermMomentOf(2013, 1) > SolarTermMomentOf(2012, 12));

inline constexpr TMinute kFirstPillarMinute = SolarTermMomentOf(kFirstSolarTermMomentYear, 1);
inline constexpr TMinute kEndPillarMinute = MinuteOf(DayNumberOf(kLastSolarTermMomentYear + 1, 1, 1), 0, 0);
constexpr bool HasPillars(TMinute minute) { return minute >= kFirstPillarMinute && minute < kEndPillarMinute; }

// Every moment lies in its month, on the 3rd..9th, and at a time of day; so the months run in
// order and each term is 28..32 days after the one before.
constexpr bool SolarTermMomentsAreInPlace() {
    TMinute before = 0;
    for (int32_t year = kFirstSolarTermMomentYear; year <= kLastSolarTermMomentYear; ++year)
        for (int32_t month = 1; month <= 12; ++month) {
            const TSolarTermMoment& moment =
                kSolarTermMoments[static_cast<std::size_t>(year - kFirstSolarTermMomentYear)]
                                 [static_cast<std::size_t>(month - 1)];
            if (moment.Day < 3 || moment.Day > 9 || moment.Hour > 23 || moment.Minute > 59) return false;
            const TMinute now = SolarTermMomentOf(year, month);
            if (before != 0 && (now - before < 28 * kMinutesPerDay || now - before > 32 * kMinutesPerDay)) return false;
            before = now;
        }
    return true;
}
static_assert(SolarTermMomentsAreInPlace());

// The latest term at or before a minute of the table's span: its Gregorian year and month.
struct TOpeningTerm {
    int32_t Year = 0, Month = 0;
    constexpr std::string_view Name() const { return kSolarTermNames[2 * static_cast<std::size_t>(Month - 1)]; }
};
constexpr TOpeningTerm OpeningTermAt(TMinute minute) {
    const int32_t day = DayOfMinute(minute);
    const std::chrono::year_month_day date{Platform::kDayZero + std::chrono::days{day}};
    const int32_t year = static_cast<int32_t>(date.year());
    const int32_t month = static_cast<int32_t>(static_cast<unsigned>(date.month()));
    if (minute >= SolarTermMomentOf(year, month)) return {year, month};
    return month == 1 ? TOpeningTerm{year - 1, 12} : TOpeningTerm{year, month - 1};
}

// The first term after `from` and before `to`, or none (Month 0): the moment that a span of
// less than a month, such as a day or a 時辰, may hold.
struct TTermWithin {
    TOpeningTerm Term;
    TMinute Moment = 0;
};
constexpr TTermWithin TermWithin(TMinute from, TMinute to) {
    const TOpeningTerm at = OpeningTermAt(from);
    const TOpeningTerm next = at.Month == 12 ? TOpeningTerm{at.Year + 1, 1} : TOpeningTerm{at.Year, at.Month + 1};
    if (next.Year > kLastSolarTermMomentYear) return {};
    const TMinute moment = SolarTermMomentOf(next.Year, next.Month);
    if (moment >= to) return {};
    return {next, moment};
}

// The two schools of the 子 hour that begins at 23:00: the day changes then, so that 23:00 ..
// 23:59 takes the next day's pillar (the default); or the day changes at midnight, and only
// the hour takes the next day's 子.
enum class TZiHour : unsigned char { DayChangesAt23, DayChangesAtMidnight };

struct TFourPillars {
    TPillar Year, Month, Day, Hour;
    friend constexpr bool operator==(const TFourPillars&, const TFourPillars&) = default;
};

// The pillars of a minute of the table's span (HasPillars), in UTC+8.
constexpr TFourPillars FourPillarsAt(TMinute minute, TZiHour school) {
    const TOpeningTerm term = OpeningTermAt(minute);
    const int32_t day = DayOfMinute(minute);
    const auto minuteOfDay = static_cast<int32_t>(minute - int64_t{day} * kMinutesPerDay);
    const bool nextDay = school == TZiHour::DayChangesAt23 && minuteOfDay >= 23 * 60;
    return {YearPillarOf(term.Month == 1 ? term.Year - 1 : term.Year), MonthPillarOf(term.Year, term.Month),
            DayPillarOf(nextDay ? day + 1 : day), HourPillarOf(day, minuteOfDay)};
}

// Outside the table's span the pillars mean nothing, but no minute reads past the table.
static_assert(FourPillarsAt(MinuteOf(DayNumberOf(1900, 1, 1), 0, 0), TZiHour::DayChangesAt23).Year.Known() &&
              FourPillarsAt(MinuteOf(DayNumberOf(2100, 1, 1), 0, 0), TZiHour::DayChangesAt23).Year.Known());

// The pillars over a span of minutes [From, To) known only as a whole, a date or a 時辰: the
// pillars at its start and at each change within it (a term's moment, the hour, the day), so
// that no side of a change is guessed. A day holds one term's moment at most, and a 時辰 that
// daylight saving moved crosses an hour and perhaps a term: four pieces hold them.
struct TPillarSpan {
    std::array<TFourPillars, 4> Pillars{};  // Pillars[i] holds from Starts[i]
    std::array<TMinute, 4> Starts{};
    std::size_t Count = 0;
};

// `pillarsAt(minute)` gives the pillars of each minute of the span (FourPillarsAt, or a caller's
// own that leaves out what it does not know); the span must lie within the table's.
template <typename PillarsAt>
constexpr TPillarSpan PillarsOver(TMinute from, TMinute to, PillarsAt pillarsAt) {
    TPillarSpan span;
    const auto add = [&](TMinute start) {
        const TFourPillars pillars = pillarsAt(start);
        if (span.Count > 0 && span.Pillars[span.Count - 1] == pillars) return;
        if (span.Count == span.Pillars.size()) return;
        span.Pillars[span.Count] = pillars;
        span.Starts[span.Count++] = start;
    };
    add(from);
    // Pillars change only at a term's moment or on the hour.
    const TTermWithin term = TermWithin(from, to);
    bool termAdded = term.Term.Month == 0;
    for (TMinute hour = from - FloorMod(from, 60) + 60;; hour += 60) {
        if (!termAdded && term.Moment <= hour) {
            add(term.Moment);
            termAdded = true;
        }
        if (hour >= to) break;
        add(hour);
    }
    return span;
}

// 2001-06-21 14:30: 辛巳 甲午 乙卯 癸未.
static_assert(FourPillarsAt(MinuteOf(DayNumberOf(2001, 6, 21), 14, 30), TZiHour::DayChangesAt23) ==
              TFourPillars{PillarOf(7, 5), PillarOf(0, 6), PillarOf(1, 3), PillarOf(9, 7)});

}  // namespace LunarCalendar
