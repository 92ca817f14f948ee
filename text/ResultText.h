// The texts that 轉農曆 shows for a lunar date: the numbers put into the fields 年, 月 and 日
// and the result labels (干支 year, month, day, 生肖), and the weekday's name. One place for
// the window and the command line: UTF-8 views for the command's output, QString for the window.
#pragma once

#include "calendar/LunarCalendar.h"
#include "calendar/LunarNameTables.h"

#include <QString>

#include <array>
#include <cstddef>
#include <string_view>

// The month label of a leap month as the window writes it: the mark, a blank, then the
// month's name ("閏 四月"); a regular month is its name alone.
// clang-format off
inline constexpr std::array<std::string_view, 13> kLeapMonthLabels = {
    "", "閏 正月", "閏 二月", "閏 三月", "閏 四月", "閏 五月", "閏 六月", "閏 七月", "閏 八月", "閏 九月",
    "閏 十月", "閏 十一月", "閏 十二月"};

// Indexed as Qt's QDate::dayOfWeek counts: 1 Monday .. 7 Sunday; entry 0 is unused.
inline constexpr std::array<std::string_view, 8> kWeekdayNames = {
    "", "星期一", "星期二", "星期三", "星期四", "星期五", "星期六", "星期日"};
// clang-format on

constexpr bool LeapMonthLabelsAreMarkBlankName() {
    for (std::size_t month = 1; month < kLeapMonthLabels.size(); ++month) {
        const std::string_view label = kLeapMonthLabels[month];
        const std::string_view mark = LunarCalendar::kLeapMark;
        if (!label.starts_with(mark) || label.substr(mark.size(), 1) != " " ||
            label.substr(mark.size() + 1) != LunarCalendar::MonthNames[month])
            return false;
    }
    return true;
}
static_assert(LeapMonthLabelsAreMarkBlankName());

// The result labels of a lunar date, as views into `date` and the constant tables: valid
// while `date` lives.
struct TLunarResultNames {
    std::string_view YearName;   // 辛巳
    std::string_view MonthName;  // 五月, or for a leap month 閏 四月
    std::string_view DayName;    // 初一
    std::string_view Horoscope;  // 蛇
};
TLunarResultNames LunarResultNames(const LunarCalendar::TLunarDate& date);

// Everything 轉農曆 writes into the window: the three fields' numbers and the four labels.
struct TLunarResultTexts {
    QString Year, Month, Day;
    QString YearName, MonthName, DayName, Horoscope;
};
TLunarResultTexts LunarResultTexts(const LunarCalendar::TLunarDate& date);
