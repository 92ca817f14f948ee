// The four pillars of a date written with a time of day (lunarconv-cli --pillars): the time
// split off the text (text/WrittenTime.h), the date read and converted as without it, Taiwan's
// clock time of that date taken back to UTC+8 (text/TaipeiTime.h), and the pillars of the
// engine (calendar/FourPillars.h). A date alone or a 時辰 is a span: each change of a pillar
// within it is given, never one side guessed.
#pragma once

#include "calendar/FourPillars.h"
#include "cli/DateConversion.h"
#include "text/WrittenDate.h"

#include <string>
#include <string_view>

struct TDatePillars {
    LunarCalendar::TPillarSpan Span;  // one piece, or each side of every change in order
    bool HourKnown = false;           // a date alone has no hour pillar
    std::string Changes;              // what changes within the span and when (UTC+8), "；" between
    std::string Note;                 // how the clock time was taken to UTC+8, when it was not UTC+8
};

// Reads "DATE [TIME]" and converts the date as TDateConverter does; with pillars on, also
// gives the four pillars.
class TDateTimeConverter {
public:
    TDateTimeConverter(TNumbersAre numbers, bool leapMonth, bool pillars, LunarCalendar::TZiHour school);

    bool Convert(std::string_view text);
    const TConvertedDate& Date() const { return dates_.Date(); }
    const TDatePillars& Pillars() const { return pillars_; }
    const std::string& Error() const { return error_.empty() ? dates_.Error() : error_; }

private:
    TDateConverter dates_;
    bool pillarsOn_;
    LunarCalendar::TZiHour school_;
    TDatePillars pillars_;
    std::string error_;
};
