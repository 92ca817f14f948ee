// The solar terms of every day of the lunar year table against an independent computation
// (data/solar-terms-1911-2012.tsv: Astropy and ERFA, made and checked by
// scripts/check-solar-terms, which also holds a second source to it on every day).
#include "calendar/LunarDayCount.h"
#include "calendar/LunarDayText.h"
#include "calendar/SolarTerms.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

using namespace LunarCalendar;

namespace {

// Day number -> term name, for every term of the file.
std::map<int32_t, std::string> ReadTerms() {
    std::ifstream in(SOLAR_TERMS_PATH);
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

}  // namespace

TEST(SolarTerms, EveryDayOfTheTableAsTheIndependentComputationPlacesIt) {
    const std::map<int32_t, std::string> terms = ReadTerms();
    ASSERT_EQ(terms.size(), 24u * 102u);
    int termDays = 0;
    for (int32_t day = kFirstTableDay; day <= kLastTableDay; ++day) {
        const auto found = terms.find(day);
        const std::string expected = found == terms.end() ? std::string() : found->second;
        ASSERT_EQ(std::string(SolarTermOfDay(day)), expected) << "day number " << day;
        termDays += !expected.empty();
    }
    EXPECT_EQ(termDays, 2424);  // 立春 1911 .. 大寒 2012, 24 a year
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
