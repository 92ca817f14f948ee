// The lines that a screen reader speaks for the window's results and dates, in the
// window's language (Traditional Chinese) whatever the desktop's.
#pragma once

#include <QString>

class QDate;

namespace LunarCalendar {
struct TLunarDate;
}

// A Gregorian date with its weekday: "2000年2月29日 星期二".
QString SpokenDate(const QDate& date);

// The whole result of 轉農曆 in one line: "農曆 民國90年 五月 初一，辛巳年，生肖 蛇". A leap
// month is read "閏四月"; a year before ROC year 1 "民國前1年".
QString SpokenLunarResult(const LunarCalendar::TLunarDate& date);

// The result of 轉西曆: "西曆 2000年2月29日 星期二".
QString SpokenGregorianResult(const QDate& date);
