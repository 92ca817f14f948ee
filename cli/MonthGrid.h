// --month: a month as the window's month calendar shows it, for a terminal: a grid of weeks
// like cal's, each day's number over its lunar text (festival, solar term, the lunar month's
// name on its first day, else the lunar day) over its 干支, under the page's caption; or its
// cells as JSON.
#pragma once

#include <string>
#include <string_view>

// Columns that a terminal gives the UTF-8 text: two for an East Asian wide or full-width
// character (漢字, "　", "（", "・"), one for any other.
int DisplayWidth(std::string_view text);

// The grid: a title line (2001年6月), the caption, the weekdays and three lines a week. Weeks
// start on Sunday, or on Monday with mondayFirst. year 1..9999, month 1..12.
std::string MonthGridText(int year, int month, bool mondayFirst);

// One JSON object: year, month, title, caption and the days' cells in order, each with its
// place in the grid (week from 1, column from 0), its text and kind and its lunar date.
std::string MonthGridJson(int year, int month, bool mondayFirst);
