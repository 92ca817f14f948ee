// The year table against an independent computation of the Chinese calendar
// (data/chinese-calendar-years-1911-2012.tsv, Calendrical Calculations algorithm).
#include "calendar/LunarCalendar.h"
#include "calendar/LunarCalendarState.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace LunarCalendar;
using TestSupport::Split;
using TestSupport::Ymd;

namespace {

struct ReferenceYear {
    Ymd newYear;
    std::vector<std::pair<int32_t, int32_t>> months;  // signed month, days; in calendar order
};

// A file that cannot be opened gives an empty map rather than an error; the size assertion in the
// test turns that into a failure.
std::map<int32_t, ReferenceYear> ReadReference() {
    std::ifstream in(REFERENCE_TABLE_PATH);
    std::map<int32_t, ReferenceYear> years;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        int32_t gregorianYear = 0;
        ReferenceYear year{};
        char dash = 0;  // the '-' between the fields of YYYY-MM-DD
        fields >> gregorianYear >> year.newYear.Year >> dash >> year.newYear.Month >> dash >> year.newYear.Day;
        std::string month;
        while (fields >> month) {
            // A field such as "-5:30" splits into month -5, the leap month after month 5, and its
            // 30 days.
            const size_t colon = month.find(':');
            year.months.emplace_back(std::stoi(month.substr(0, colon)), std::stoi(month.substr(colon + 1)));
        }
        years[gregorianYear] = year;
    }
    return years;
}

// The months of the loaded year in calendar order, as in the reference.
std::vector<std::pair<int32_t, int32_t>> LoadedMonths() {
    std::vector<std::pair<int32_t, int32_t>> months;
    for (int32_t m = 1; m <= 12; ++m) {
        months.emplace_back(m, LunarMonthDays[static_cast<size_t>(m)]);
        // A LeapMonth outside 1..12 matches no m, so such a year yields twelve entries. In 1914,
        // where it is 5, the entry for -5 goes in right after month 5 and makes thirteen.
        if (m == LeapMonth) months.emplace_back(-m, LeapMonthDays);
    }
    return months;
}

TEST(ReferenceTable, EveryYearAgreesWithTheReference) {
    const std::map<int32_t, ReferenceYear> reference = ReadReference();
    // Stops the test here on a short table, since at() below would throw for a missing year.
    ASSERT_EQ(reference.size(), 102u) << "reference file " << REFERENCE_TABLE_PATH;
    // The step from -1 goes straight to 1 because there is no year 0. The last year compared is
    // 100, so the reference's 2012 entry goes unused.
    for (int32_t year = -1; year <= 100; year = (year == -1 ? 1 : year + 1)) {
        const int32_t gregorianYear = GregorianYearOf(year);
        const ReferenceYear& expected = reference.at(gregorianYear);
        EXPECT_EQ(Split(LunarToGregorian(year, 1, 1)), expected.newYear) << gregorianYear;

        // LoadedMonths reads the shared state that this call fills, so the load has to come first.
        LoadLunarYear(year);
        EXPECT_EQ(LoadedMonths(), expected.months) << gregorianYear;
    }
}

}  // namespace
