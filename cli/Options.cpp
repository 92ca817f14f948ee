/*
 * Turns the command line into options or one error message, and holds the help text. ParseOptions
 * goes through the arguments once from left to right, gathering flags, dates and files, and only
 * afterwards checks which of them go together, so those checks do not depend on the order given.
 * It stops at the first error, and the options are then only partly filled, so a caller has to
 * look at the error first.
 */
#include "cli/Options.h"

#include <charconv>

namespace {

// A date that begins with a minus, as "-1/8/19" (the ROC year before year 1), is no option.
bool IsOption(std::string_view argument) {
    // A lone "-" is too short to be an option and counts as a date here; as the value of -f it
    // never gets this far, since the value is taken straight from the arguments.
    return argument.size() > 1 && argument[0] == '-' && !(argument[1] >= '0' && argument[1] <= '9');
}

// The number must fill the whole text: "12a", an empty text, a leading plus or blank, and a number
// too large for int all give nothing. A leading minus is read, so callers check the range
// themselves.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

TParsedOptions ParseOptions(std::span<const char* const> arguments) {
    TParsedOptions parsed;
    TOptions& options = parsed.Options;
    bool json = false, spoken = false, csv = false, datesOnly = false;
    // Shared with the value lambda below, which moves it on when it takes the next argument.
    std::size_t i = 0;
    // Hands back a copy of what was parsed so far with the message set, so that a check can fail
    // in one return.
    const auto fail = [&](std::string message) {
        parsed.Error = std::move(message);
        return parsed;
    };
    // The value of an option: after "=" or the next argument.
    const auto value = [&](std::string_view argument, std::string_view name) -> std::optional<std::string> {
        // "--column=3" gives "3", and "--column=" gives an empty text rather than the next
        // argument.
        if (argument.size() > name.size() && argument[name.size()] == '=')
            return std::string(argument.substr(name.size() + 1));
        if (i + 1 >= arguments.size()) return std::nullopt;
        // Moving i here keeps the loop from reading the value again as a date or an option. The
        // value may itself begin with a minus.
        return std::string(arguments[++i]);
    };
    for (; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // After "--" everything is a date, even a text that looks like an option.
        if (datesOnly || !IsOption(argument)) {
            options.Dates.emplace_back(argument);
            continue;
        }
        // The part before "=", or the whole argument when there is none. Only options that take a
        // value are compared by name; the flags are compared whole, so "--json=1" is unknown.
        const std::string_view name = argument.substr(0, argument.find('='));
        if (argument == "--") {
            datesOnly = true;
        } else if (argument == "-h" || argument == "--help") {
            // Only noted: the arguments after it are still parsed, and a mistake among them is
            // still an error.
            options.Help = true;
        } else if (argument == "-V" || argument == "--version") {
            options.Version = true;
        } else if (argument == "--lunar") {
            options.Numbers = TNumbersAre::Lunar;
        } else if (argument == "--leap") {
            options.LeapMonth = true;
            // Set here as well, so --leap alone reads numbers as lunar, and the --month check
            // below catches both options by testing Numbers.
            options.Numbers = TNumbersAre::Lunar;
        } else if (argument == "--csv") {
            csv = true;
        } else if (argument == "--json") {
            json = true;
        } else if (argument == "--spoken") {
            spoken = true;
        } else if (argument == "--header") {
            options.Header = true;
        } else if (argument == "--monday") {
            options.MondayFirst = true;
        } else if (argument == "--pillars") {
            options.Pillars = true;
        } else if (argument == "--day-at-midnight") {
            options.ZiHour = LunarCalendar::TZiHour::DayChangesAtMidnight;
        } else if (name == "--column") {
            const std::optional<std::string> column = value(argument, name);
            if (!column || column->empty()) return fail("--column needs a column number or name");
            options.Column = column;
        } else if (name == "-f" || name == "--file") {
            const std::optional<std::string> file = value(argument, name);
            if (!file) return fail(std::string(name) + " needs a file name");
            // Each -f adds a file, kept in the order given.
            options.Files.push_back(*file);
        } else if (argument.starts_with("-f")) {
            // The name joined to the option, as in "-fdates.txt". This must come after the test by
            // name, which has already taken "-f" and "-f=dates.txt".
            options.Files.emplace_back(argument.substr(2));
        } else if (argument == "--month") {
            // Both values must follow as separate arguments: with --month at index 0, at least
            // three arguments are needed.
            if (i + 2 >= arguments.size()) return fail("--month needs a year and a month");
            const std::optional<int> year = WholeNumber(arguments[i + 1]);
            const std::optional<int> month = WholeNumber(arguments[i + 2]);
            // A text that is no number and a number out of range get the same message.
            if (!year || *year < 1 || *year > 9999) return fail("--month: the year must be 1..9999");
            if (!month || *month < 1 || *month > 12) return fail("--month: the month must be 1..12");
            options.Month = true;
            options.MonthYear = *year;
            options.MonthNumber = *month;
            // Steps over the year and the month, which would otherwise be taken for dates; the
            // loop's own step then passes --month.
            i += 2;
        } else {
            return fail("unknown option " + std::string(argument));
        }
    }
    if (json && spoken) return fail("--json and --spoken do not go together");
    // Input and output formats are kept apart, because --csv with --json reads CSV rows and writes
    // JSON.
    options.CsvInput = csv;
    // The order decides: --json or --spoken wins over --csv, which sets the output only when
    // neither is given.
    options.Format = json     ? TOutputFormat::Json
                     : spoken ? TOutputFormat::Spoken
                     : csv    ? TOutputFormat::Csv
                              : TOutputFormat::Tsv;
    // A name can be found only in a header row, so "--column 日期" turns the header on, while
    // "--column 3" leaves it as it was.
    if (options.Column && !WholeNumber(*options.Column)) options.Header = true;  // a column by name
    if (options.Column) {
        const std::optional<int> number = WholeNumber(*options.Column);
        // TDateStream takes one off the number to get an index from 0, so 0 and negative numbers
        // must stop here.
        if (number && *number < 1) return fail("--column: columns count from 1");
    }
    if (!options.Dates.empty() && !options.Files.empty()) return fail("give dates or -f files, not both");
    if (options.Month) {
        // A month page reads no dates, so whatever says how to read them is refused; --json is let
        // through because the page can be written as JSON.
        if (!options.Dates.empty() || !options.Files.empty() || csv || options.Column || spoken ||
            options.Numbers == TNumbersAre::Lunar)
            return fail("--month YEAR MONTH takes no dates, files or reading options");
    } else if (options.MondayFirst) {
        return fail("--monday goes with --month");
    }
    if (options.Pillars && (options.Month || spoken)) return fail("--pillars goes with neither --month nor --spoken");
    // The school of the 子 hour matters only to the pillars. The test is for a value other than the
    // 23:00 one, which stands when the option is not given.
    if (options.ZiHour != LunarCalendar::TZiHour::DayChangesAt23 && !options.Pillars)
        return fail("--day-at-midnight goes with --pillars");
    // A date argument is a row of one field, so there is no column to choose.
    if (!options.Dates.empty() && options.Column)
        return fail("--column reads files or standard input, not date arguments");
    return parsed;
}

std::string_view HelpText() {
    // The raw string keeps line breaks and quotes as typed and ends at the first closing
    // parenthesis directly followed by a quote, so the text must not contain that pair. The view
    // leads to a literal that lasts as long as the program. Nothing ties the text to ParseOptions:
    // a changed option or column has to be changed here by hand.
    return R"(Usage: lunarconv-cli [OPTION]... DATE...
  or:  lunarconv-cli [OPTION]... [-f FILE]...      (one date a line; standard input without -f)
  or:  lunarconv-cli --month YEAR MONTH [--json] [--monday]
Convert dates between the Gregorian and the Chinese lunar calendar (lunar years whose new
year falls in 1911..2011: ROC years -1 and 1..100), as the window 中西曆轉換 does.

A date may be written in any form the window reads: 2001-06-21, 2001/6/21, 2001年6月21日,
民國90年6月21日. It is Gregorian unless its text marks it lunar (農曆, 陰曆, 舊曆, 閏, 初X,
正月, 冬月, 臘月, a sexagenary year such as 辛巳年) or --lunar is given. A Gregorian date is
converted in 1912..2011; a lunar date must exist (no 三十 in a 29-day month, no leap month
that its year lacks).

  --lunar          read numbers alone as a lunar date: ROC year, month, day
                   (65/8/12, "65 閏8 12", -1/8/19)
  --leap           every lunar date is in its year's leap month (the window's 閏月); implies --lunar
  -f, --file FILE  read dates from FILE, one a line ("-": standard input); may be repeated
  --csv            read and write CSV (RFC 4180): quoted fields, line breaks in quotes, CRLF,
                   a UTF-8 byte order mark; every row comes out with the result columns appended
  --column N|NAME  the date is field N (from 1) of each row, or the field under NAME in the
                   header row; without --csv, fields are separated by tabs
  --header         write a header row; with --csv or --column the first row of the input is
                   the header row (implied by --column NAME)
  --json           write JSON Lines: one object a row with the keys input, gregorian,
                   weekday, roc_year, lunar_month, leap, lunar_day, year_name, month_name,
                   day_name, animal, day_ganzhi, solar_term, festival, note (null when none) and
                   error (null unless the row failed); with --csv also fields, the row's fields
  --pillars        also give the four pillars (年柱 月柱 日柱 時柱) of a date with a time of day:
                   2001-06-21 14:30, 民國90年6月21日下午2時30分, 民國九十年五月初一未時 (a 時辰
                   alone gives its hour); the columns year_pillar, month_pillar, day_pillar,
                   hour_pillar, pillars_change and time_note follow the error column. The year
                   changes at 立春, the month at the twelve 節, to the minute (UTC+8); a clock
                   time is Taiwan's of that date, taken back to UTC+8 from UTC+9 (1937..1945,
                   daylight saving) by the system's time-zone data, as time_note says. A date
                   without a time, or a 時辰, over which a pillar changes gives each side,
                   "庚辰→辛巳", and the change and its moment in pillars_change
  --day-at-midnight
                   with --pillars: 23:00..23:59 keeps its day's pillar and takes the next day's
                   子 hour (by default the day changes at 23:00, and takes the next day's pillar)
  --spoken         write the line that the window speaks for each result
  --month YEAR MONTH
                   show a month as the window's month calendar does: each day with its lunar
                   day, month name, solar term or festival and its 干支, under the page's
                   caption; --json gives its cells; --monday starts the weeks on Monday
  -h, --help       show this help and exit
  -V, --version    show the version and exit

Output: one line a date: the input row's own fields, untouched, then the columns gregorian
(ISO date), weekday, roc_year (the lunar year as an ROC year), lunar_month (1..12), leap
(true/false), lunar_day, year_name (干支), month_name (as the window writes it: 五月, 閏 四月),
day_name, animal (生肖), day_ganzhi (the day's 干支), solar_term, festival, note (the words
around the date that were read past: 生於, 生, 敬立...) and error, separated by tabs (or commas
under --csv).
Input is read as it arrives: each result is written before the next line is waited for.

A row that is no date, or out of range, keeps its place with the window's message in its
error column, and standard error says "line N: message" ("argument N: message" for a date
argument, "FILE: line N: message" for a file). A line longer than 1 MiB is such an error row.

Exit status: 0 when every date converted, 1 when some did not, 2 for a usage error (a bad
option, a file that cannot be read, a column name not in the header row).

Examples:
  lunarconv-cli 2001-06-21 民國90年閏四月初十
  lunarconv-cli --lunar 90/4/10 --leap
  lunarconv-cli --csv --column 出生日期 < register.csv > register-lunar.csv
  lunarconv-cli --json < dates.txt
  lunarconv-cli --month 2001 6
  lunarconv-cli --pillars "2001-06-21 14:30"
)";
}
