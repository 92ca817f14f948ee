// The date value and its splitting and encoding.
//
// A TDateTime counts days since 30 December 1899; its fraction is the time of day.
// Before that day the value is negative and the time of day is still counted forward
// from midnight: -1.25 is 29 December 1899 at 06:00. The calendar day is therefore the
// value cut toward zero, and the time of day the magnitude of the fraction.
#pragma once

#include <chrono>
#include <cstdint>

namespace Platform {

using TDateTime = double;

// Day 0 of the date value, 30 December 1899: the one place that names it.
inline constexpr std::chrono::sys_days kDayZero{std::chrono::year{1899} / std::chrono::December / 30};

inline constexpr char kInvalidDateEncodeMessage[] = "Invalid argument to date encode";

// The first and last days that EncodeDate accepts: 1 January 1 and 31 December 9999.
inline constexpr int32_t kMinEncodableYear = 1;
inline constexpr int32_t kMaxEncodableYear = 9999;

// Splits a date value into its Gregorian year, month (1..12) and day (1..31). Only the
// calendar day counts. A value that is NaN, infinite or outside years 1..9999 gives 0, 0, 0.
void DecodeDate(TDateTime value, uint16_t& year, uint16_t& month, uint16_t& day);

// Builds the date value (midnight) of a Gregorian date. Raises EConvertError with
// "Invalid argument to date encode" unless the year is 1..9999, the month 1..12 and the
// day a day of that month.
TDateTime EncodeDate(int32_t year, int32_t month, int32_t day);

// Like EncodeDate, without raising: false for an invalid triple.
bool TryEncodeDate(int32_t year, int32_t month, int32_t day, TDateTime& value);

// The calendar day of a value (midnight), and its time of day as a fraction 0 <= t < 1.
TDateTime DateOf(TDateTime value);
TDateTime TimeOf(TDateTime value);

// Joins the calendar day of `date` with the time of day `time` (0 <= time < 1).
TDateTime CombineDateTime(TDateTime date, TDateTime time);

}  // namespace Platform
