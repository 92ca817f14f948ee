// What the count of a lunar date that does not exist did with it. 轉西曆 counts any month and
// day along the year (六月三十 in a month of 29 days is the next month's 初一; a leap month
// the year lacks counts as its regular month); the window says so beside the result.
#pragma once

#include <QString>

namespace LunarCalendar {
struct TLunarDate;
}

// Empty for a date that exists, and for one the conversion refuses (a year without a record,
// a month beyond 13); else the note, as 「民國90年六月只有29天：六月三十日算作七月初一」 or
// 「民國91年沒有閏月：閏月未計」. Reads Year, Month, Day and IsLeapMonth only.
QString LunarDateNote(const LunarCalendar::TLunarDate& asked);

// For the command, which converts no such date: what does not exist, and what the window would
// count it as, as 「民國90年六月只有29天：沒有六月三十日（視窗的轉西曆會往後算作七月初一）」;
// empty where LunarDateNote is.
QString LunarDateRefusal(const LunarCalendar::TLunarDate& asked);
