// The year table and both conversions against an independent computation of the Chinese
// calendar (data/chinese-calendar-years-1911-2012.tsv, Calendrical Calculations algorithm),
// over every day of the table.
#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/MonthsInOrder.h"
#include "calendar/WorkingState.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using namespace LunarCalendar;
using TestSupport::Date;
using TestSupport::Split;
using TestSupport::ToLunar;
using TestSupport::Ymd;

namespace {

using Months = std::vector<TLunarMonth>;  // in calendar order

struct ReferenceYear {
    int32_t gregorianYear;  // of the new year
    int32_t rocYear;        // -1 for 1911: there is no year 0
    Ymd newYear;
    Months months;
};

// The reference's years in the order of the file, 1911..2012.
std::vector<ReferenceYear> ReadReference() {
    std::ifstream in(REFERENCE_TABLE_PATH);
    std::vector<ReferenceYear> years;
    std::string line;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream fields(line);
        ReferenceYear year{};
        char dash = 0;  // the '-' between the fields of YYYY-MM-DD
        fields >> year.gregorianYear >> year.newYear.Year >> dash >> year.newYear.Month >> dash >> year.newYear.Day;
        year.rocYear = year.gregorianYear == 1911 ? -1 : year.gregorianYear - 1911;
        std::string month;
        while (fields >> month) {
            const size_t colon = month.find(':');
            year.months.push_back({std::stoi(month.substr(0, colon)), std::stoi(month.substr(colon + 1))});
        }
        years.push_back(year);
    }
    return years;
}

// The months of the loaded year in calendar order, as in the reference.
Months LoadedMonths() {
    const TLunarYearRecord& loaded = WorkingState.LunarYear;
    const TMonthsInOrder order = MonthsInCalendarOrder(loaded.LunarMonthDays, loaded.LeapMonth, loaded.LeapMonthDays);
    return {order.begin(), order.end()};
}

TEST(ReferenceCalendar, EveryRecordAgreesWithTheReference) {
    const std::vector<ReferenceYear> reference = ReadReference();
    ASSERT_EQ(reference.size(), 102u) << "reference file " << REFERENCE_TABLE_PATH;
    for (const ReferenceYear& expected : reference) {
        if (expected.rocYear > 100) continue;  // 2012 only ends year 100
        EXPECT_EQ(Split(LunarToGregorian(expected.rocYear, 1, 1)), expected.newYear) << expected.gregorianYear;

        // The record that the conversions count with, and the working state a load fills.
        const TMonthsInOrder& decoded = LunarYearRecord(expected.rocYear).Months;
        EXPECT_EQ(Months(decoded.begin(), decoded.end()), expected.months) << expected.gregorianYear;
        LoadLunarYear(expected.rocYear);
        EXPECT_EQ(LoadedMonths(), expected.months) << expected.gregorianYear;
    }
}

// Every lunar date of the table converts to the reference's Gregorian day, and every
// Gregorian day of 1912..2011 converts to the reference's lunar date.
TEST(ReferenceCalendar, EveryDayConvertsBothWaysAsInTheReference) {
    const std::vector<ReferenceYear> reference = ReadReference();
    ASSERT_EQ(reference.size(), 102u) << "reference file " << REFERENCE_TABLE_PATH;
    const double firstConvertible = Date(1912, 1, 1), lastConvertible = Date(2011, 12, 31);
    double gregorian = Date(1911, 1, 30);
    int32_t convertible = 0;
    for (const ReferenceYear& year : reference) {
        // Each reference year begins the day after the one before it ends.
        ASSERT_EQ(Split(gregorian), year.newYear) << year.gregorianYear;
        if (year.rocYear > 100) break;
        for (const auto& [month, days] : year.months) {
            for (int32_t day = 1; day <= days; ++day, ++gregorian) {
                const TLunarYmd lunar{year.rocYear, month, day};
                ASSERT_EQ(Split(LunarToGregorian(lunar.Year, lunar.Month, lunar.Day)), Split(gregorian)) << lunar;
                if (gregorian < firstConvertible || gregorian > lastConvertible) continue;
                ASSERT_EQ(ToLunar(gregorian), lunar) << Split(gregorian);
                ++convertible;
            }
        }
    }
    EXPECT_EQ(convertible, 36525);  // every day of 1912..2011
}

}  // namespace
