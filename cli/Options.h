// The command's arguments: what to read, how to read dates, what to write.
#pragma once

#include "calendar/FourPillars.h"
#include "cli/RowWriter.h"
#include "text/WrittenDate.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct TOptions {
    bool Help = false;
    bool Version = false;
    TNumbersAre Numbers = TNumbersAre::Gregorian;  // --lunar
    bool LeapMonth = false;                        // --leap
    bool CsvInput = false;                         // --csv
    TOutputFormat Format = TOutputFormat::Tsv;     // --csv, --json, --spoken
    bool Header = false;                           // --header, or --column NAME
    std::optional<std::string> Column;             // --column N|NAME
    std::vector<std::string> Files;                // -f FILE ("-" standard input)
    std::vector<std::string> Dates;                // the date arguments
    bool Month = false;                            // --month YEAR MONTH
    int MonthYear = 0, MonthNumber = 0;
    bool MondayFirst = false;                                                // --monday
    bool Pillars = false;                                                    // --pillars
    LunarCalendar::TZiHour ZiHour = LunarCalendar::TZiHour::DayChangesAt23;  // --day-at-midnight
};

struct TParsedOptions {
    TOptions Options;
    std::string Error;  // a usage error, empty when the arguments are good
};

// The arguments after the program's name.
TParsedOptions ParseOptions(std::span<const char* const> arguments);

std::string_view HelpText();
