// The lunar year table: one record for each lunar year whose new year falls in 1911..2011.
//
// Source: the printed Taiwanese year table of ROC years 1..100, with seven records corrected
// and the record of 1911 (ROC year -1, 辛亥) added. Every record agrees with the Chinese
// calendar as computed by the Calendrical Calculations algorithm (see
// tests/data/chinese-calendar-years-1911-2012.tsv).
// The corrected records (ROC years 5, 19, 21, 22, 32, 42 and 78), what each changes and
// why: docs/year-table.md, the one list of them.
//
// Record format, nine decimal digits:
//   1-2  leap month: the regular month (2..10) that the leap month follows; 13 for none
//   3-6  month-size mask: bit 11 (2048) is month 1 ... bit 0 (1) is month 12; set = 30 days
//   7    leap month size: 0 none, 1 29 days, 2 30 days
//   8-9  new-year offset: days from 1 January to the lunar new year (20..50)
#pragma once

#include "calendar/GregorianCalendar.h"
#include "calendar/MonthDays.h"
#include "calendar/MonthsInOrder.h"
#include "calendar/RocYear.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace LunarCalendar {

// Row 0 is ROC year -1 (1911); row y is ROC year y for y = 1..100. Each comment gives the
// ROC year, the Gregorian year of the new year and the year's name.
inline constexpr std::array<std::string_view, 101> LunarYearInfo = {
    "062651129",  //  -1  1911 辛亥
    "132637048",  //   1  1912 壬子
    "133365036",  //   2  1913 癸丑
    "053365225",  //   3  1914 甲寅
    "132900044",  //   4  1915 乙卯
    "133434033",  //   5  1916 丙辰
    "022778122",  //   6  1917 丁巳
    "132395041",  //   7  1918 戊午
    "071175231",  //   8  1919 己未
    "131175050",  //   9  1920 庚申
    "132635038",  //  10  1921 辛酉
    "052891127",  //  11  1922 壬戌
    "131701046",  //  12  1923 癸亥
    "131748035",  //  13  1924 甲子
    "042741223",  //  14  1925 乙丑
    "130694043",  //  15  1926 丙寅
    "132391032",  //  16  1927 丁卯
    "021327122",  //  17  1928 戊辰
    "131175040",  //  18  1929 己巳
    "061622129",  //  19  1930 庚午
    "133402047",  //  20  1931 辛未
    "133749036",  //  21  1932 壬申
    "051705225",  //  22  1933 癸酉
    "131453044",  //  23  1934 甲戌
    "130694034",  //  24  1935 乙亥
    "032158223",  //  25  1936 丙子
    "132350041",  //  26  1937 丁丑
    "073213230",  //  27  1938 戊寅
    "133221049",  //  28  1939 己卯
    "133402038",  //  29  1940 庚辰
    "063466226",  //  30  1941 辛巳
    "132901045",  //  31  1942 壬午
    "131386035",  //  32  1943 癸未
    "042651224",  //  33  1944 甲申
    "130605043",  //  34  1945 乙酉
    "132349032",  //  35  1946 丙戌
    "023371121",  //  36  1947 丁亥
    "132709040",  //  37  1948 戊子
    "072901128",  //  38  1949 己丑
    "131738047",  //  39  1950 庚寅
    "132901036",  //  40  1951 辛卯
    "051333226",  //  41  1952 壬辰
    "131242044",  //  42  1953 癸巳
    "132651033",  //  43  1954 甲午
    "031111223",  //  44  1955 乙未
    "131323042",  //  45  1956 丙申
    "082714130",  //  46  1957 丁酉
    "133733048",  //  47  1958 戊戌
    "131706038",  //  48  1959 己亥
    "062794127",  //  49  1960 庚子
    "132741045",  //  50  1961 辛丑
    "131206035",  //  51  1962 壬寅
    "042734124",  //  52  1963 癸卯
    "132647043",  //  53  1964 甲辰
    "131318032",  //  54  1965 乙巳
    "033878120",  //  55  1966 丙午
    "133477039",  //  56  1967 丁未
    "071461129",  //  57  1968 戊申
    "131386047",  //  58  1969 己酉
    "132413036",  //  59  1970 庚戌
    "051245126",  //  60  1971 辛亥
    "131197045",  //  61  1972 壬子
    "132637033",  //  62  1973 癸丑
    "043405122",  //  63  1974 甲寅
    "133365041",  //  64  1975 乙卯
    "083413130",  //  65  1976 丙辰
    "132900048",  //  66  1977 丁巳
    "132922037",  //  67  1978 戊午
    "062394227",  //  68  1979 己未
    "132395046",  //  69  1980 庚申
    "131179035",  //  70  1981 辛酉
    "042711124",  //  71  1982 壬戌
    "132635043",  //  72  1983 癸亥
    "102855132",  //  73  1984 甲子
    "131701050",  //  74  1985 乙丑
    "131748039",  //  75  1986 丙寅
    "062804128",  //  76  1987 丁卯
    "132742047",  //  77  1988 戊辰
    "132391036",  //  78  1989 己巳
    "051199126",  //  79  1990 庚午
    "131175045",  //  80  1991 辛未
    "131611034",  //  81  1992 壬申
    "031866122",  //  82  1993 癸酉
    "133749040",  //  83  1994 甲戌
    "081717130",  //  84  1995 乙亥
    "131452049",  //  85  1996 丙子
    "132742037",  //  86  1997 丁丑
    "052413127",  //  87  1998 戊寅
    "132350046",  //  88  1999 己卯
    "133222035",  //  89  2000 庚辰
    "043477123",  //  90  2001 辛巳
    "133402042",  //  91  2002 壬午
    "133493031",  //  92  2003 癸未
    "021877121",  //  93  2004 甲申
    "131386039",  //  94  2005 乙酉
    "072747128",  //  95  2006 丙戌
    "130605048",  //  96  2007 丁亥
    "132349037",  //  97  2008 戊子
    "053243125",  //  98  2009 己丑
    "132709044",  //  99  2010 庚寅
    "132890033",  // 100  2011 辛卯
};

inline constexpr int32_t kFirstLunarYear = -1;  // ROC year of the first record
inline constexpr int32_t kLastLunarYear = 100;  // ROC year of the last record
inline constexpr int32_t kNoLeapMonth = 13;     // LeapMonth of a year without a leap month

// The row of a lunar year in LunarYearInfo, or -1 when the table has no record for it.
constexpr int32_t LunarYearRow(int32_t year) {
    if (year == kFirstLunarYear) return 0;
    if (year >= 1 && year <= kLastLunarYear) return year;
    return -1;
}

// The lunar year of a row of LunarYearInfo.
constexpr int32_t LunarYearOfRow(std::size_t row) { return row == 0 ? kFirstLunarYear : static_cast<int32_t>(row); }

// Month lengths from a month-size mask.
constexpr TMonthDays MonthDaysFromMask(int32_t mask) {
    TMonthDays days{};
    for (int32_t month = 12; month >= 1; --month) {
        days[static_cast<std::size_t>(month)] = (mask % 2 != 0) ? 30 : 29;
        mask /= 2;
    }
    return days;
}

// A record as numbers: the fields that a load puts into the working state, under its names
// (calendar/WorkingState.h).
struct TLunarYearRecord {
    int32_t LeapMonth = 0;      // the regular month (2..10) that the leap month follows, or kNoLeapMonth
    int32_t LeapMonthDays = 0;  // 0, 29 or 30
    int32_t NewYearOffset = 0;  // days from 1 January to the new year
    TMonthDays LunarMonthDays{};
    TDaysBeforeMonth DaysBeforeRegularMonth{};  // the regular months only, leap month aside

    friend constexpr bool operator==(const TLunarYearRecord&, const TLunarYearRecord&) = default;
};

// A record decoded at compile time, with what the conversions derive from it, so that a load
// copies values instead of parsing text, and the conversions count with the record alone.
struct TDecodedLunarYear : TLunarYearRecord {
    int32_t Year;  // ROC year
    int32_t Mask;
    TMonthsInOrder Months;    // the months in calendar order
    int32_t JanuaryFirstDay;  // day number of 1 January of the new year's Gregorian year
    int32_t NewYearDay;       // day number of the new year

    constexpr int32_t Length() const { return DaysBeforeRegularMonth[13] + LeapMonthDays; }

    // Days of the year before the first day of a signed month of magnitude 0..13, as the
    // conversion to Gregorian dates counts them: for a negative month the length of regular
    // month LeapMonth first, whether or not the month is the leap month (nothing in a year
    // without one); then the regular months before the month's magnitude (month 0 counts as
    // month 1, month 13 as the whole year); then the leap month for a regular month after it.
    constexpr int32_t DaysBeforeSignedMonth(int32_t month) const {
        int32_t days = 0;
        if (month < 0 && LeapMonth != kNoLeapMonth) days += LunarMonthDays[static_cast<std::size_t>(LeapMonth)];
        const int32_t magnitude = month < 0 ? -month : month;
        days += DaysBeforeRegularMonth[static_cast<std::size_t>(magnitude)];
        if (LeapMonth != kNoLeapMonth && month > LeapMonth) days += LeapMonthDays;
        return days;
    }
};

constexpr bool IsNineDigits(std::string_view record) {
    if (record.size() != 9) return false;
    for (const char c : record)
        if (c < '0' || c > '9') return false;
    return true;
}

constexpr int32_t DigitsValue(std::string_view digits) {
    int32_t value = 0;
    for (const char c : digits) value = value * 10 + (c - '0');
    return value;
}

constexpr TDecodedLunarYear DecodeRecord(int32_t year, std::string_view record) {
    TDecodedLunarYear decoded{};
    decoded.Year = year;
    decoded.LeapMonth = DigitsValue(record.substr(0, 2));
    decoded.Mask = DigitsValue(record.substr(2, 4));
    const int32_t leapCode = DigitsValue(record.substr(6, 1));
    decoded.LeapMonthDays = leapCode == 0 ? 0 : (leapCode == 1 ? 29 : 30);
    decoded.NewYearOffset = DigitsValue(record.substr(7, 2));
    decoded.LunarMonthDays = MonthDaysFromMask(decoded.Mask);
    decoded.DaysBeforeRegularMonth = DaysBeforeEachMonth(decoded.LunarMonthDays);
    decoded.Months = MonthsInCalendarOrder(decoded.LunarMonthDays, decoded.LeapMonth, decoded.LeapMonthDays);
    decoded.JanuaryFirstDay = DayNumberOf(GregorianYearOf(year), 1, 1);
    decoded.NewYearDay = decoded.JanuaryFirstDay + decoded.NewYearOffset;
    return decoded;
}

constexpr std::array<TDecodedLunarYear, LunarYearInfo.size()> DecodeTable() {
    std::array<TDecodedLunarYear, LunarYearInfo.size()> decoded{};
    for (std::size_t row = 0; row < LunarYearInfo.size(); ++row)
        decoded[row] = DecodeRecord(LunarYearOfRow(row), LunarYearInfo[row]);
    return decoded;
}

inline constexpr std::array<TDecodedLunarYear, LunarYearInfo.size()> DecodedLunarYears = DecodeTable();

// The invariants that the conversions rely on.
constexpr bool RecordsAreWellFormed() {
    for (std::size_t row = 0; row < LunarYearInfo.size(); ++row) {
        const std::string_view record = LunarYearInfo[row];
        if (!IsNineDigits(record) || record[6] > '2') return false;
        const TDecodedLunarYear& y = DecodedLunarYears[row];
        if ((y.LeapMonth == kNoLeapMonth) != (y.LeapMonthDays == 0)) return false;
        if (y.LeapMonth != kNoLeapMonth && (y.LeapMonth < 2 || y.LeapMonth > 10)) return false;
        if (y.Mask >= 4096 || y.NewYearOffset < 20 || y.NewYearOffset > 50) return false;
    }
    return true;
}
static_assert(RecordsAreWellFormed());

// Each lunar year, counted by its months, ends the day before the next record's new year.
constexpr bool YearsAreContinuous() {
    for (std::size_t row = 0; row + 1 < LunarYearInfo.size(); ++row) {
        const TDecodedLunarYear& y = DecodedLunarYears[row];
        if (y.NewYearDay + y.Length() != DecodedLunarYears[row + 1].NewYearDay) return false;
    }
    return true;
}
static_assert(YearsAreContinuous());

// For every month of every year, the count of the conversion to Gregorian dates gives the
// days that the calendar order puts before it, and month 13 the whole year.
constexpr bool CountsFollowTheCalendarOrder() {
    for (const TDecodedLunarYear& y : DecodedLunarYears) {
        int32_t before = 0;
        for (const TLunarMonth& month : y.Months) {
            if (y.DaysBeforeSignedMonth(month.Month) != before) return false;
            before += month.Days;
        }
        if (before != y.Length() || y.DaysBeforeSignedMonth(13) != before) return false;
    }
    return true;
}
static_assert(CountsFollowTheCalendarOrder());

}  // namespace LunarCalendar
