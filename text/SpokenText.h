// The texts that the window shows and a screen reader speaks for dates: results, the picker's
// date and the month calendar's days and pages, in the window's language (Traditional Chinese)
// whatever the desktop's. Qt Core only.
#pragma once

#include "calendar/LunarDayText.h"

#include <QString>

class QDate;

namespace LunarCalendar {
struct TLunarDate;
}

// An ROC year as the window writes it: "民國90年", "民國前1年".
QString RocYearText(int year);

// A Gregorian date without its weekday: "2000年2月29日".
QString GregorianDateText(const QDate& date);

// A Gregorian date with its weekday: "2000年2月29日 星期二".
QString SpokenDate(const QDate& date);

// The whole result of 轉農曆 in one line: "農曆 民國90年 五月 初一，辛巳年，生肖 蛇". A leap
// month is read "閏四月"; a year before ROC year 1 "民國前1年".
QString SpokenLunarResult(const LunarCalendar::TLunarDate& date);

// The result of 轉西曆: "西曆 2000年2月29日 星期二".
QString SpokenGregorianResult(const QDate& date);

// The text under a day's number in the month calendar and its kind; none outside the table.
LunarCalendar::TLunarDayText LunarDayTextOf(const QDate& date);

// A day of the month calendar in full, as its tooltip, its accessible name and a screen
// reader give it: "2001年6月21日 星期四，農曆五月初一，乙卯日，夏至", the day's 干支 after the
// lunar date, then the festival and the solar term; the Gregorian date alone outside the table.
QString SpokenCalendarDay(const QDate& date);

// The line under the results after a conversion, as shown and as spoken: the note of a lunar
// date that does not exist first, when there is one, then the day's 干支 and the festival and
// solar term that fall on it. Shown "乙卯日・夏至", "…算作七月初一　丙辰日"; spoken
// "乙卯日，夏至", "…算作七月初一。丙辰日".
struct TResultLine {
    QString Shown;
    QString Spoken;
};
TResultLine ResultLine(const QString& note, const QDate& date);

// The whole result of a day in one line, to copy: its Gregorian date, its lunar date with the
// year's name and animal, and its 干支 with its festival and solar term, in the window's
// words: "西曆 2001年6月21日 星期四，農曆 民國90年 五月 初一，辛巳年，生肖 蛇，乙卯日・夏至"; a
// day outside the year table has no lunar date.
QString WholeResultLine(const QDate& date);

// The lunar year of a day as the calendar shows it beside the month, e.g. "辛巳年 蛇"; empty
// outside the table.
QString LunarYearCaption(const QDate& date);

// What a page of the month calendar covers, after its Gregorian year and month: the ROC year
// and the lunar months that the month's days fall in, each with its year and length (大 30
// days, 小 29): "民國90年　庚辰年十二月（小）・辛巳年正月（大）".
QString CalendarPageCaption(int year, int month);
