// The fast path of reading a date: the plain numeric forms that make up most of a file of
// dates, read without the general reader (text/WrittenDate.h) and its regular expressions.
// It reads a text only where the general reader gives the same date, and declines the rest,
// which the general reader then reads (tests/cli/QuickDateTest.cpp holds the two together).
// Standard C++ only.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

struct TQuickDate {
    bool IsLunar = false;
    int32_t Year = 0;  // Gregorian year, or the lunar date's ROC year
    int32_t Month = 0;
    int32_t Day = 0;
    friend bool operator==(const TQuickDate&, const TQuickDate&) = default;
};

// With numbers read as Gregorian: year-first dates with a four-digit year and the same
// separator twice ("2001-06-21", "2001/6/21", "2001.6.21") that are real dates. With numbers
// read as lunar: an ROC year (-1, 1..100), a month 1..12 and a day 1..30 with the same
// separator twice ("65/8/12", "-1-8-19"). Nothing else: no blanks, no other characters.
std::optional<TQuickDate> QuickDate(std::string_view text, bool numbersAreLunar);
