// One date text to everything the command writes of it: read as the window reads dates
// (text/WrittenDate.h, with the fast path of cli/QuickDate.h for plain numbers), converted by
// the engine, named as the window names it. A failure keeps the window's message.
#pragma once

#include "calendar/LunarCalendar.h"
#include "text/WrittenDate.h"

#include <QString>
#include <QStringDecoder>

#include <cstdint>
#include <string>
#include <string_view>

struct TConvertedDate {
    int32_t Year = 0, Month = 0, Day = 0;  // the Gregorian date
    int32_t Weekday = 0;                   // 1 Monday .. 7 Sunday, as QDate counts
    LunarCalendar::TLunarDate Lunar;       // with the names of the engine's record
    std::string_view SolarTerm;            // empty when no term falls on the day
    std::string_view Festival;             // empty when the day is none
    std::string_view DayGanzhi;            // the day's place in the sixty-day cycle: "乙卯"
    bool WrittenLunar = false;             // the text was a lunar date (converted to Gregorian)
    std::string Note;                      // the words around the date read past, as the window's note says it
};

// The date of a day number of the lunar year table, as the month calendar names it: its
// lunar date, names, solar term, festival and 干支. The day must lie within the table.
TConvertedDate ConvertedDayOfTable(int32_t dayNumber);

class TDateConverter {
public:
    // numbers: how a date of numbers alone is read; leapMonth: every lunar date read is in
    // its year's leap month (the window's 閏月 ticked).
    TDateConverter(TNumbersAre numbers, bool leapMonth);

    // Reads and converts a UTF-8 text (invalid bytes count as U+FFFD). False when it is no
    // date or out of range; Error() then says why.
    bool Convert(std::string_view text);

    const TConvertedDate& Date() const { return date_; }
    const std::string& Error() const { return error_; }

private:
    bool FromGregorian(int32_t year, int32_t month, int32_t day);
    bool FromLunar(int32_t year, int32_t month, bool isLeapMonth, int32_t day);
    bool Fail(std::string message);

    // A UTF-8 text as the reader's QString, decoded into one buffer kept from text to text.
    const QString& Decoded(std::string_view text);

    TNumbersAre numbers_;
    bool leapMonth_;
    QString text_;
    // As QString::fromUtf8 decodes: a byte order mark kept, each invalid byte as U+FFFD.
    QStringDecoder decoder_{QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom};
    TConvertedDate date_;
    std::string error_;
};
