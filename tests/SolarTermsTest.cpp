// The solar terms of the month calendar against two sources of their own:
// - data/solar-term-days-hko-1912-2011.tsv, the days that the Hong Kong Observatory's yearly
//   tables printed, which the product takes: every day of 1912..2011;
// - data/solar-terms-1911-2012.tsv, every term's moment in UTC+8 from lunar-javascript (an
//   astronomical computation independent of the Astropy and ERFA that made
//   calendar/SolarTermDays.h; scripts/check-solar-terms holds it to lunar-javascript and to
//   PyEphem): every day of the lunar year table, the term on the day of its moment but for the
//   printed days that the table names (kPrintedSolarTermDays).
#include "calendar/LunarDayCount.h"
#include "calendar/LunarDayText.h"
#include "calendar/SolarTerms.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>

using namespace LunarCalendar;

namespace {

// Day number -> term name, for every term of a file whose lines begin with the date and the term.
std::map<int32_t, std::string> ReadTerms(const char* path) {
    std::ifstream in(path);
    std::map<int32_t, std::string> terms;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        std::string date, name;
        std::getline(fields, date, '\t');
        std::getline(fields, name, '\t');
        terms[DayNumberOf(std::stoi(date.substr(0, 4)), std::stoi(date.substr(5, 2)), std::stoi(date.substr(8, 2)))] =
            name;
    }
    return terms;
}

void ExpectEveryDay(const std::map<int32_t, std::string>& terms, int32_t firstDay, int32_t lastDay) {
    for (int32_t day = firstDay; day <= lastDay; ++day) {
        const auto found = terms.find(day);
        const std::string expected = found == terms.end() ? std::string() : found->second;
        ASSERT_EQ(std::string(SolarTermOfDay(day)), expected) << "day number " << day;
    }
}

}  // namespace

TEST(SolarTerms, EveryDayOf1912To2011AsTheHongKongObservatoryPrintedIt) {
    const std::map<int32_t, std::string> printed = ReadTerms(HKO_SOLAR_TERM_DAYS_PATH);
    ASSERT_EQ(printed.size(), 24u * 100u);
    ExpectEveryDay(printed, DayNumberOf(1912, 1, 1), DayNumberOf(2011, 12, 31));
}

TEST(SolarTerms, EveryDayOfTheTableOnTheDayOfItsMomentButThePrintedDays) {
    std::map<int32_t, std::string> terms = ReadTerms(SOLAR_TERMS_PATH);
    ASSERT_EQ(terms.size(), 24u * 102u);
    // Each printed day moves its term by one day from the day of the file's moment.
    for (const TPrintedSolarTermDay& printed : kPrintedSolarTermDays) {
        const int32_t month = printed.Column / 2 + 1;
        const std::string name(kSolarTermNames[printed.Column]);
        const auto atMoment = terms.find(DayNumberOf(printed.Year, month, printed.MomentDay));
        ASSERT_TRUE(atMoment != terms.end() && atMoment->second == name) << printed.Year << " " << name;
        ASSERT_EQ(std::abs(printed.PrintedDay - printed.MomentDay), 1) << printed.Year << " " << name;
        terms.erase(atMoment);
        ASSERT_TRUE(terms.emplace(DayNumberOf(printed.Year, month, printed.PrintedDay), name).second);
    }
    ExpectEveryDay(terms, kFirstTableDay, kLastTableDay);
    // 立春 1911 .. 大寒 2012, 24 a year
    EXPECT_EQ(std::distance(terms.lower_bound(kFirstTableDay), terms.upper_bound(kLastTableDay)), 2424);
}

// The cell shows one text: a festival before a term, a term before the month's name.
TEST(SolarTerms, TakeTheCellAfterFestivalsAndBeforeMonthNames) {
    const struct {
        int32_t year, month, day;
        TLunarDayTextKind kind;
        std::string_view text;
        std::string_view term;
    } cases[] = {
        {2001, 6, 21, TLunarDayTextKind::SolarTerm, "夏至", "夏至"},   // 五月初一
        {1995, 10, 24, TLunarDayTextKind::SolarTerm, "霜降", "霜降"},  // 九月初一
        {2001, 6, 22, TLunarDayTextKind::Day, "初二", ""},
        {1985, 4, 5, TLunarDayTextKind::SolarTerm, "清明", "清明"},
        {1988, 2, 4, TLunarDayTextKind::SolarTerm, "立春", "立春"},  // 臘月十八
        {2011, 12, 22, TLunarDayTextKind::SolarTerm, "冬至", "冬至"},
    };
    for (const auto& c : cases) {
        const int32_t day = DayNumberOf(c.year, c.month, c.day);
        const TLunarDayNames names = LunarDayNamesOf(day);
        EXPECT_EQ(names.SolarTerm, c.term) << c.year << "-" << c.month << "-" << c.day;
        EXPECT_EQ(LunarDayText(day), (TLunarDayText{c.kind, c.text})) << c.year << "-" << c.month << "-" << c.day;
    }
}

// Festivals keep their day when a term falls on it too; the term stays in the day's names.
TEST(SolarTerms, AFestivalOnATermsDayKeepsBoth) {
    int both = 0;
    for (int32_t day = kFirstTableDay; day <= kLastTableDay; ++day) {
        const TLunarDayNames names = LunarDayNamesOf(day);
        if (names.Festival.empty() || names.SolarTerm.empty()) continue;
        ++both;
        EXPECT_EQ(LunarDayText(day), (TLunarDayText{TLunarDayTextKind::Festival, names.Festival})) << day;
    }
    EXPECT_GT(both, 0);
}
