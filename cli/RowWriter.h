// The command's output rows: the input row's own fields, untouched, then the result columns,
// as tab-separated text, CSV or JSON Lines; or the window's spoken line of the result.
#pragma once

#include "cli/DateConversion.h"
#include "cli/DatePillars.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

enum class TOutputFormat : std::uint8_t { Tsv, Csv, Json, Spoken };

// The result columns in order, named as the keys of a JSON row.
// "note" names the words around the date that were read past (生於, 生...), "error" why
// there is no result; the error is always last.
inline constexpr std::array<std::string_view, 15> kResultColumns = {
    "gregorian", "weekday", "roc_year",   "lunar_month", "leap",     "lunar_day", "year_name", "month_name",
    "day_name",  "animal",  "day_ganzhi", "solar_term",  "festival", "note",      "error"};
static_assert(kResultColumns.back() == "error");

// The columns that --pillars adds after the error column, named as the keys of a JSON row.
inline constexpr std::array<std::string_view, 6> kPillarColumns = {"year_pillar", "month_pillar",   "day_pillar",
                                                                   "hour_pillar", "pillars_change", "time_note"};

// The name of the column of a row that is a date alone.
inline constexpr std::string_view kInputColumn = "input";

struct TOutputRow {
    std::span<const std::string_view> Fields;  // the input row's fields, as read
    std::string_view Input;                    // the date's field ("" when the row lacks it)
    const TConvertedDate* Date = nullptr;      // the result, or none
    std::string_view Error;                    // why there is none
    bool JsonWithFields = false;               // a JSON row carries the input row's fields too
    bool CrLf = false;                         // a tab-separated or CSV row ends with CR LF, as its input did
    bool WithPillars = false;                  // --pillars: the pillar columns follow
    const TDatePillars* Pillars = nullptr;     // the pillars of the result, or none
    std::size_t HeaderWidth = 0;               // the input's header row's fields, or 0 without one
};

// A header row: the input's header fields (or "input") and the result columns' names. JSON
// and spoken output have none.
void AppendHeader(std::string& out, TOutputFormat format, std::span<const std::string_view> inputFields, bool crLf,
                  bool pillars = false);
void AppendRow(std::string& out, TOutputFormat format, const TOutputRow& row);

// A string as JSON writes it, quoted: invalid UTF-8 as U+FFFD, control characters escaped.
void AppendJsonString(std::string& out, std::string_view text);
// ,"key":"text", or ,"key":null for an empty text (a day without a solar term or festival).
void AppendJsonTextOrNull(std::string& out, std::string_view key, std::string_view text);
// A text for one field of tab-separated output: tabs and line breaks as blanks.
void AppendTsvText(std::string& out, std::string_view text);
// The ISO date "2001-06-21".
void AppendIsoDate(std::string& out, int32_t year, int32_t month, int32_t day);
