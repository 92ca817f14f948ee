// The lunar calendar engine: conversion between Gregorian dates and the Chinese lunisolar
// calendar for the lunar years whose new year falls in 1911..2011 (ROC years -1, 1..100).
//
// Years are ROC years (Gregorian year minus 1911; the year before 1 is -1, there is no 0).
// A signed lunar month is 1..12 for a regular month and -M for the leap month that follows
// regular month M.
//
// The engine keeps module-level working state and is not reentrant: call it from one
// thread at a time.
#pragma once

#include "calendar/GregorianCalendar.h"  // IsGregorianLeapYear
#include "calendar/RangeMessages.h"      // the messages of the engine's refusals
#include "calendar/ShortString.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <string>

namespace LunarCalendar {

using Platform::TDateTime;

// Gregorian date to lunar year, signed month and day. Raises Platform::Exception with
// kGregorianRangeMessage for a date outside the Gregorian years 1912..2011 (NaN and
// infinities included); the three outputs are 0 then.
void GregorianToLunar(TDateTime date, int32_t& year, int32_t& month, int32_t& day);

// A lunar date with its names.
struct TLunarDate {
    int32_t Year = 0;
    int32_t Month = 0;  // 1..12; for a leap month, the regular month it follows
    int32_t Day = 0;
    bool IsLeapMonth = false;
    TShortString<2> YearName;   // sexagenary name, e.g. 壬午
    TShortString<3> MonthName;  // e.g. 正月, 十二月; never marked as leap
    TShortString<2> DayName;    // e.g. 初一, 廿九
    TShortString<1> Horoscope;  // zodiac animal, e.g. 馬
};

// 1-based stem (1..10) and branch (1..12) of a year's place in the sexagenary cycle.
void GetStemBranch(int32_t year, int32_t& stem, int32_t& branch);
std::string GetYearName(int32_t year);
std::string GetHoroscope(int32_t year);

// Fills every field of `lunarDate` from a Gregorian date; raises like GregorianToLunar,
// leaving Year, Month and Day at 0 and the other fields as they were.
void GetLunarDate(TDateTime date, TLunarDate& lunarDate);

// Lunar date to Gregorian date (midnight). Day and month are not range-checked: they move
// the result along the day count. Raises Platform::Exception for a year without a record
// or a month of magnitude 14 and above, and Platform::EConvertError with
// "Invalid argument to date encode" for a day count that is no valid Gregorian date.
TDateTime LunarToGregorian(int32_t year, int32_t month, int32_t day);

// LunarToGregorian with Month negated when IsLeapMonth is set. Reads no name.
TDateTime LunarDateToDate(const TLunarDate& lunarDate);

}  // namespace LunarCalendar
