// The four pillars against derivations of their own:
// - the moments of the terms that open the months (calendar/SolarTermMoments.h, Astropy and
//   ERFA) against lunar-javascript's moments of the same terms (data/solar-terms-1911-2012.tsv,
//   a computation of its own), within a minute;
// - the month and hour pillars against a plain count of months from the term of a 甲子 month
//   and of 時辰 from a 甲子 hour, not the 五虎遁 and 五鼠遁 rules of the engine, at every term's
//   moment and over whole days in both schools of the 子 hour;
// - the pieces of a span (a date, a 時辰) that a term's moment or the hour divides.
#include "calendar/FourPillars.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>

using namespace LunarCalendar;

namespace {

std::string NameOf(TPillar pillar) {
    const auto names = PillarNames(pillar);
    return std::string(names[0]) + std::string(names[1]);
}

// (year, month) -> lunar-javascript's moment of the term that opens the month, in seconds of UTC+8.
std::map<std::pair<int32_t, int32_t>, int64_t> ReadOpeningTermSeconds() {
    std::ifstream in(SOLAR_TERMS_PATH);
    std::map<std::pair<int32_t, int32_t>, int64_t> moments;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string date, name, moment;
        std::getline(fields, date, '\t');
        std::getline(fields, name, '\t');
        std::getline(fields, moment, '\t');
        const int32_t year = std::stoi(moment.substr(0, 4)), month = std::stoi(moment.substr(5, 2));
        if (name != kSolarTermNames[2 * static_cast<std::size_t>(month - 1)]) continue;
        const int32_t day = DayNumberOf(year, month, std::stoi(moment.substr(8, 2)));
        moments[{year, month}] = MinuteOf(day, std::stoi(moment.substr(11, 2)), std::stoi(moment.substr(14, 2))) * 60 +
                                 std::stoi(moment.substr(17, 2));
    }
    return moments;
}

// The month pillar by counting months: the term of February 1984 opens a 丙寅 month (place 2).
TPillar CountedMonthPillar(int32_t year, int32_t month) {
    return {static_cast<int32_t>(FloorMod(int64_t{year} * 12 + month - 1 - (1984 * 12 + 1) + 2, 60))};
}

// The hour pillar by counting 時辰: the 甲子 hour of the 甲子 day 1912-02-18 began at 23:00 the
// evening before.
TPillar CountedHourPillar(TMinute minute) {
    const TMinute start = MinuteOf(DayNumberOf(1912, 2, 18), 0, 0) - 60;
    return {static_cast<int32_t>(FloorMod((minute - start - FloorMod(minute - start, 120)) / 120, 60))};
}

}  // namespace

// Every moment but one within a minute. The one is 小暑 1928: Astropy puts it at 17:42:37
// UTC+8, lunar-javascript at 17:44:15 and PyEphem at 17:44:30. Astropy's geocentric (GCRS)
// place of the Sun has a kink near 09:00 TT that day (its right ascension's second difference
// over 30 minutes goes from 0.3" to -2.4" and back to 0), which moves the crossing; held within
// two minutes.
TEST(FourPillars, TermMomentsWithinAMinuteOfLunarJavascript) {
    const auto moments = ReadOpeningTermSeconds();
    ASSERT_EQ(moments.size(), 12u * 102u);
    for (const auto& [key, seconds] : moments) {
        const int64_t ours = SolarTermMomentOf(key.first, key.second) * 60;
        const int64_t allowed = key == std::pair{1928, 7} ? 120 : 60;
        EXPECT_LE(std::llabs(ours - seconds), allowed) << key.first << "-" << key.second;
    }
}

// At every term of the table the minute before keeps the month (and before 立春 the year)
// before, and the minute of the moment takes the new one.
TEST(FourPillars, MonthAndYearChangeAtEachTermsMinute) {
    for (int32_t year = kFirstSolarTermMomentYear; year <= kLastSolarTermMomentYear; ++year)
        for (int32_t month = 1; month <= 12; ++month) {
            const TMinute moment = SolarTermMomentOf(year, month);
            const int32_t beforeYear = month == 1 ? year - 1 : year, beforeMonth = month == 1 ? 12 : month - 1;
            const TFourPillars at = FourPillarsAt(moment, TZiHour::DayChangesAt23);
            EXPECT_EQ(NameOf(at.Month), NameOf(CountedMonthPillar(year, month))) << year << "-" << month;
            EXPECT_EQ(at.Year, YearPillarOf(month >= 2 ? year : year - 1)) << year << "-" << month;
            if (moment - 1 < kFirstPillarMinute) continue;
            const TFourPillars before = FourPillarsAt(moment - 1, TZiHour::DayChangesAt23);
            EXPECT_EQ(NameOf(before.Month), NameOf(CountedMonthPillar(beforeYear, beforeMonth)))
                << year << "-" << month;
            EXPECT_EQ(before.Year, YearPillarOf(month >= 3 ? year : year - 1)) << year << "-" << month;
        }
}

// Every minute of a few days around a year's end and a 甲子 day: the hour by the count of
// 時辰; the day at 23:00 by the school.
TEST(FourPillars, HourAndDayEveryMinuteInBothSchools) {
    for (const int32_t first : {DayNumberOf(1912, 2, 16), DayNumberOf(2001, 12, 30), DayNumberOf(2012, 12, 29)})
        for (TMinute minute = MinuteOf(first, 0, 0); minute < MinuteOf(first + 3, 0, 0); ++minute) {
            const int32_t day = DayOfMinute(minute);
            const bool late = minute - MinuteOf(day, 23, 0) >= 0;
            const TFourPillars changesAt23 = FourPillarsAt(minute, TZiHour::DayChangesAt23);
            const TFourPillars changesAtMidnight = FourPillarsAt(minute, TZiHour::DayChangesAtMidnight);
            ASSERT_EQ(NameOf(changesAt23.Hour), NameOf(CountedHourPillar(minute))) << minute;
            ASSERT_EQ(changesAtMidnight.Hour, changesAt23.Hour) << minute;
            ASSERT_EQ(changesAt23.Day, DayPillarOf(late ? day + 1 : day)) << minute;
            ASSERT_EQ(changesAtMidnight.Day, DayPillarOf(day)) << minute;
        }
}

TEST(FourPillars, KnownDates) {
    const struct {
        int32_t year, month, day, hour, minute;
        TZiHour school;
        const char* pillars;
    } cases[] = {
        {2001, 6, 21, 14, 30, TZiHour::DayChangesAt23, "辛巳甲午乙卯癸未"},
        {1949, 10, 1, 15, 0, TZiHour::DayChangesAt23, "己丑癸酉甲子壬申"},  // 甲子 day, before 寒露
        {1912, 2, 18, 0, 0, TZiHour::DayChangesAt23, "壬子壬寅甲子甲子"},
        {1912, 2, 17, 23, 0, TZiHour::DayChangesAt23, "壬子壬寅甲子甲子"},
        {1912, 2, 17, 23, 0, TZiHour::DayChangesAtMidnight, "壬子壬寅癸亥甲子"},
    };
    for (const auto& c : cases) {
        const TFourPillars p = FourPillarsAt(MinuteOf(DayNumberOf(c.year, c.month, c.day), c.hour, c.minute), c.school);
        EXPECT_EQ(NameOf(p.Year) + NameOf(p.Month) + NameOf(p.Day) + NameOf(p.Hour), c.pillars)
            << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute;
    }
}

// A span that holds a term's moment gives the pillars on each side; one that a 時辰 boundary
// crosses (daylight saving) gives both hours; a span within one 時辰 and month gives one.
TEST(FourPillars, SpansGiveEachSideOfAChange) {
    const TMinute spring = SolarTermMomentOf(2001, 2);  // 2001-02-04 02:29
    const int32_t day = DayNumberOf(2001, 2, 4);
    const auto atDay = [&](TMinute minute) {  // a date without a time: no hour, the date's day
        TFourPillars pillars = FourPillarsAt(minute, TZiHour::DayChangesAt23);
        pillars.Day = DayPillarOf(day);
        pillars.Hour = {};
        return pillars;
    };
    const auto clock = [](TMinute minute) { return FourPillarsAt(minute, TZiHour::DayChangesAt23); };
    const struct {
        const char* what;
        TMinute from, to;
        bool dateOnly;
        std::size_t count;
        TMinute secondStart;
    } cases[] = {
        {"the day of 立春", MinuteOf(day, 0, 0), MinuteOf(day + 1, 0, 0), true, 2, spring},
        {"丑時 over 立春", MinuteOf(day, 1, 0), MinuteOf(day, 3, 0), false, 2, spring},
        {"寅時 after 立春", MinuteOf(day, 3, 0), MinuteOf(day, 5, 0), false, 1, 0},
        {"a 時辰 an hour late", MinuteOf(day, 4, 0), MinuteOf(day, 6, 0), false, 2, MinuteOf(day, 5, 0)},
        {"子時 over midnight", MinuteOf(day, 23, 0), MinuteOf(day + 1, 1, 0), false, 1, 0},
        {"a day without a term", MinuteOf(day + 1, 0, 0), MinuteOf(day + 2, 0, 0), true, 1, 0},
    };
    for (const auto& c : cases) {
        const TPillarSpan span = c.dateOnly ? PillarsOver(c.from, c.to, atDay) : PillarsOver(c.from, c.to, clock);
        ASSERT_EQ(span.Count, c.count) << c.what;
        EXPECT_EQ(span.Starts[0], c.from) << c.what;
        if (c.count > 1) {
            EXPECT_EQ(span.Starts[1], c.secondStart) << c.what;
        }
        for (std::size_t i = 0; i < span.Count; ++i)
            EXPECT_EQ(span.Pillars[i], c.dateOnly ? atDay(span.Starts[i]) : clock(span.Starts[i])) << c.what << i;
    }
    const TPillarSpan day2 = PillarsOver(MinuteOf(day, 0, 0), MinuteOf(day + 1, 0, 0), atDay);
    EXPECT_EQ(NameOf(day2.Pillars[0].Year) + NameOf(day2.Pillars[0].Month), "庚辰己丑");
    EXPECT_EQ(NameOf(day2.Pillars[1].Year) + NameOf(day2.Pillars[1].Month), "辛巳庚寅");
}
