/*
 * Checks the names that go with a lunar year, month and day, and the record that gathers them. The
 * year tests compare stem, branch, year name and animal with tables written out by hand, inside
 * and far outside the years 1 to 100. The GetLunarDate tests go from a Gregorian date to numbers
 * and names together, including what the record holds after a refused date. The last test covers
 * the fixed-size strings that hold the names.
 */
#include "calendar/LunarCalendar.h"
#include "platform/Exceptions.h"
#include "TestSupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <type_traits>

using namespace LunarCalendar;
using testing::StrEq;
using testing::ThrowsMessage;
using TestSupport::Date;
using TestSupport::Ymd;

namespace {

// Holds only while the names are stored inside the record; a std::string member would break it.
static_assert(std::is_trivially_copyable_v<TLunarDate>);

// Stems run 1..10 and branches 1..12, and both move on by one each year. Year 1 is 9 and 1, so
// year 91, ninety years on, has stem 9 again (90 is a multiple of 10) and branch 7 (90 leaves 6
// over 12). Year -1 comes directly before year 1, and year 0 gives the same result as year 1.
struct StemBranchCase {
    int32_t year;
    int32_t stem;
    int32_t branch;
    const char* yearName;
    const char* animal;
};

// clang-format off
const StemBranchCase kStemBranchCases[] = {
    {-60, 9, 1, "壬子", "鼠"}, {-1, 8, 12, "辛亥", "豬"}, {0, 9, 1, "壬子", "鼠"},
    {1, 9, 1, "壬子", "鼠"},   {12, 10, 12, "癸亥", "豬"}, {13, 1, 1, "甲子", "鼠"},
    {61, 9, 1, "壬子", "鼠"},  {73, 1, 1, "甲子", "鼠"},  {89, 7, 5, "庚辰", "龍"},
    {91, 9, 7, "壬午", "馬"},  {100, 8, 4, "辛卯", "兔"},
    // Beyond year -60 the cycle goes on: -61 is 1851, sixty years before -1.
    {-61, 8, 12, "辛亥", "豬"}, {-62, 7, 11, "庚戌", "狗"}, {-121, 8, 12, "辛亥", "豬"},
    // The ends of the 32-bit range stay on the cycle without overflow.
    {INT32_MAX, 5, 7, "戊午", "馬"}, {INT32_MIN, 1, 5, "甲辰", "龍"},
};
// clang-format on

TEST(GetStemBranch, PlacesYearsOnTheSixtyYearCycle) {
    // INT32_MIN has no positive 32-bit counterpart, so its row fails if the year is simply negated
    // in 32 bits.
    for (const StemBranchCase& c : kStemBranchCases) {
        // 0 is no valid stem or branch, so an output left unwritten shows up as a failure.
        int32_t stem = 0, branch = 0;
        GetStemBranch(c.year, stem, branch);
        EXPECT_EQ(stem, c.stem) << c.year;
        EXPECT_EQ(branch, c.branch) << c.year;
        EXPECT_EQ(GetYearName(c.year), c.yearName) << c.year;
        EXPECT_EQ(GetHoroscope(c.year), c.animal) << c.year;
    }
}

// A whole sexagenary cycle, from 甲子 (1924, ROC year 13) to 癸亥 (1983, ROC year 72), with
// each year's animal. Every year name and animal the window can show is one of these.
const struct {
    int32_t year;
    const char* yearName;
    const char* animal;
} kSixtyYearCycle[] = {
    {13, "甲子", "鼠"}, {14, "乙丑", "牛"}, {15, "丙寅", "虎"}, {16, "丁卯", "兔"}, {17, "戊辰", "龍"},
    {18, "己巳", "蛇"}, {19, "庚午", "馬"}, {20, "辛未", "羊"}, {21, "壬申", "猴"}, {22, "癸酉", "雞"},
    {23, "甲戌", "狗"}, {24, "乙亥", "豬"}, {25, "丙子", "鼠"}, {26, "丁丑", "牛"}, {27, "戊寅", "虎"},
    {28, "己卯", "兔"}, {29, "庚辰", "龍"}, {30, "辛巳", "蛇"}, {31, "壬午", "馬"}, {32, "癸未", "羊"},
    {33, "甲申", "猴"}, {34, "乙酉", "雞"}, {35, "丙戌", "狗"}, {36, "丁亥", "豬"}, {37, "戊子", "鼠"},
    {38, "己丑", "牛"}, {39, "庚寅", "虎"}, {40, "辛卯", "兔"}, {41, "壬辰", "龍"}, {42, "癸巳", "蛇"},
    {43, "甲午", "馬"}, {44, "乙未", "羊"}, {45, "丙申", "猴"}, {46, "丁酉", "雞"}, {47, "戊戌", "狗"},
    {48, "己亥", "豬"}, {49, "庚子", "鼠"}, {50, "辛丑", "牛"}, {51, "壬寅", "虎"}, {52, "癸卯", "兔"},
    {53, "甲辰", "龍"}, {54, "乙巳", "蛇"}, {55, "丙午", "馬"}, {56, "丁未", "羊"}, {57, "戊申", "猴"},
    {58, "己酉", "雞"}, {59, "庚戌", "狗"}, {60, "辛亥", "豬"}, {61, "壬子", "鼠"}, {62, "癸丑", "牛"},
    {63, "甲寅", "虎"}, {64, "乙卯", "兔"}, {65, "丙辰", "龍"}, {66, "丁巳", "蛇"}, {67, "戊午", "馬"},
    {68, "己未", "羊"}, {69, "庚申", "猴"}, {70, "辛酉", "雞"}, {71, "壬戌", "狗"}, {72, "癸亥", "豬"},
};

// Each year of the cycle, and the years 60 before and after it within the table (1..100).
TEST(GetYearName, NamesEveryYearOfTheSixtyYearCycle) {
    for (const auto& c : kSixtyYearCycle) {
        // With the filter below, these three offsets reach each year from 1 to 100 exactly once:
        // 61..72 less 60 give 1..12, the cycle itself gives 13..72, and 13..40 plus 60 give
        // 73..100.
        for (const int32_t year : {c.year - 60, c.year, c.year + 60}) {
            if (year < 1 || year > 100) continue;
            EXPECT_EQ(GetYearName(year), c.yearName) << year;
            EXPECT_EQ(GetHoroscope(year), c.animal) << year;
        }
    }
}

// The month is positive here even in a leap month, which the flag alone marks; GregorianToLunar
// reports the same month as a negative number. 23 June 2009 is month -5 there, and month 5 with
// leap true here. The month name is the same for both, so a caller who shows only the name loses
// the difference.
struct LunarDateCase {
    Ymd gregorian;
    int32_t year, month, day;
    bool leap;
    const char *yearName, *monthName, *dayName, *animal;
};

// The three days from 11 July 2009 cross the change in day names: 十九, then 二十, then 廿一, where the
// twenties take another first character.
const LunarDateCase kLunarDateCases[] = {
    {{1912, 2, 18}, 1, 1, 1, false, "壬子", "正月", "初一", "鼠"},
    {{1912, 1, 1}, -1, 11, 13, false, "辛亥", "十一月", "十三", "豬"},
    {{2000, 1, 1}, 88, 11, 25, false, "己卯", "十一月", "廿五", "兔"},
    {{2000, 2, 5}, 89, 1, 1, false, "庚辰", "正月", "初一", "龍"},
    {{2001, 6, 1}, 90, 4, 10, true, "辛巳", "四月", "初十", "蛇"},
    {{2001, 6, 21}, 90, 5, 1, false, "辛巳", "五月", "初一", "蛇"},
    {{2011, 12, 31}, 100, 12, 7, false, "辛卯", "十二月", "初七", "兔"},
    {{2002, 9, 10}, 91, 8, 4, false, "壬午", "八月", "初四", "馬"},
    {{2011, 1, 1}, 99, 11, 27, false, "庚寅", "十一月", "廿七", "虎"},
    {{2011, 2, 2}, 99, 12, 30, false, "庚寅", "十二月", "三十", "虎"},
    {{2009, 6, 23}, 98, 5, 1, true, "己丑", "五月", "初一", "牛"},
    {{2009, 7, 11}, 98, 5, 19, true, "己丑", "五月", "十九", "牛"},
    {{2009, 7, 12}, 98, 5, 20, true, "己丑", "五月", "二十", "牛"},
    {{2009, 7, 13}, 98, 5, 21, true, "己丑", "五月", "廿一", "牛"},
    {{1984, 11, 23}, 73, 10, 1, true, "甲子", "十月", "初一", "鼠"},
};

TEST(GetLunarDate, FillsNumbersAndNames) {
    for (const LunarDateCase& c : kLunarDateCases) {
        // A new record for each row, so that no field can pass with a value left by the row
        // before.
        TLunarDate d;
        GetLunarDate(Date(c.gregorian.Year, c.gregorian.Month, c.gregorian.Day), d);
        EXPECT_EQ(d.Year, c.year) << c.gregorian;
        EXPECT_EQ(d.Month, c.month) << c.gregorian;
        EXPECT_EQ(d.Day, c.day) << c.gregorian;
        EXPECT_EQ(d.IsLeapMonth, c.leap) << c.gregorian;
        EXPECT_EQ(d.YearName.View(), c.yearName) << c.gregorian;
        EXPECT_EQ(d.MonthName.View(), c.monthName) << c.gregorian;
        EXPECT_EQ(d.DayName.View(), c.dayName) << c.gregorian;
        EXPECT_EQ(d.Horoscope.View(), c.animal) << c.gregorian;
    }
}

TEST(GetLunarDate, NamesEveryDayAndMonth) {
    // The thirty days of a 30-day month (month 1 of 1912) and every month of 1912.
    // clang-format off
    const char* dayNames[] = {"初一", "初二", "初三", "初四", "初五", "初六", "初七", "初八", "初九", "初十",
                              "十一", "十二", "十三", "十四", "十五", "十六", "十七", "十八", "十九", "二十",
                              "廿一", "廿二", "廿三", "廿四", "廿五", "廿六", "廿七", "廿八", "廿九", "三十"};
    // clang-format on
    for (int32_t day = 1; day <= 30; ++day) {
        TLunarDate d;
        // Day 1 is 18 February 1912, the lunar new year, so the offset starts from the day before
        // it.
        GetLunarDate(Date(1912, 2, 17) + day, d);
        // Stops here if the number is off, since the name would then be compared with that of
        // another day.
        ASSERT_EQ(d.Day, day);
        EXPECT_EQ(d.DayName.View(), dayNames[day - 1]) << day;
    }
    // clang-format off
    const char* monthNames[] = {"正月", "二月", "三月", "四月", "五月", "六月",
                                "七月", "八月", "九月", "十月", "十一月", "十二月"};
    // clang-format on
    for (int32_t month = 1; month <= 12; ++month) {
        TLunarDate d;
        // Goes through the reverse conversion to find the first day of each month, so an error
        // there also fails this test. The ASSERT on the month tells such a failure from a wrong
        // name.
        GetLunarDate(LunarToGregorian(1, month, 1), d);
        ASSERT_EQ(d.Month, month);
        EXPECT_EQ(d.MonthName.View(), monthNames[month - 1]) << month;
    }
}

TEST(GetLunarDate, FailureLeavesTheNumbersAtZeroAndTheRestAsItWas) {
    TLunarDate d;
    // Fills the record from a date in a leap month first, so that the flag is true and no number
    // or name is empty. Only then can the checks below tell a kept field from a cleared one.
    GetLunarDate(Date(2001, 6, 1), d);
    EXPECT_THAT([&d] { GetLunarDate(Date(2012, 1, 1), d); },
                ThrowsMessage<Platform::Exception>(StrEq("農曆轉換只能處理民國100年（西元2011年）以前的日期!")));
    EXPECT_EQ(d.Year, 0);
    EXPECT_EQ(d.Month, 0);
    EXPECT_EQ(d.Day, 0);
    // After the exception the record is mixed: the numbers are 0 while the flag and names still
    // belong to 1 June 2001. Code that catches the exception must not show those names as the
    // result.
    EXPECT_TRUE(d.IsLeapMonth);
    EXPECT_EQ(d.YearName.View(), "辛巳");
    EXPECT_EQ(d.MonthName.View(), "四月");
    EXPECT_EQ(d.DayName.View(), "初十");
    EXPECT_EQ(d.Horoscope.View(), "蛇");
}

TEST(TShortString, CutsLongTextsAtACharacterBoundary) {
    const struct {
        std::string text;
        // The size counts characters, not bytes: 壬午 takes six bytes in UTF-8 and two of the emoji
        // take eight, yet both fit.
        std::string kept2;  // what a two-character field keeps
    } cases[] = {
        // clang-format off
        {"", ""}, {"壬", "壬"}, {"壬午", "壬午"}, {"十二月", "十二"}, {"ab", "ab"}, {"abc", "ab"},
        {"a壬午", "a壬"}, {"😀😀😀", "😀😀"},
        {"壬\xE5\x8D", "壬"},  // a character cut off at the end of the text is dropped
        // clang-format on
    };
    for (const auto& c : cases) {
        const TShortString<2> s(c.text);
        EXPECT_EQ(s.View(), c.kept2) << c.text;
    }
    TShortString<3> month("十二月");
    EXPECT_EQ(month.Str(), "十二月");
    TShortString<1> animal("馬羊");
    EXPECT_EQ(animal.View(), "馬");
    // The copy has storage of its own, so emptying the source afterwards leaves it unchanged.
    const TShortString<1> copy = animal;
    animal = "";
    EXPECT_TRUE(animal.Empty());
    EXPECT_EQ(copy.View(), "馬");
}

}  // namespace
