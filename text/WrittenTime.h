// A time of day written after a date, as people write a birth hour: "2001-06-21 14:30",
// "民國90年6月21日下午2時30分", "民國九十年五月初一未時". This reader splits the time off the end
// of the text and reads it; the date before it is left to the date reader (text/WrittenDate.h).
#pragma once

#include <QString>

#include <optional>

// A clock time (minutes from midnight, 0..1439) or a 時辰 written alone (0 子 .. 11 亥).
struct TWrittenTime {
    std::optional<int> Minute;
    int Branch = -1;
    friend bool operator==(const TWrittenTime&, const TWrittenTime&) = default;
};

struct TDateAndTime {
    QString DateText;                  // the text before the time, blanks around it removed
    std::optional<TWrittenTime> Time;  // none when the text ends in no time
    QString Message;                   // why a time written at the end cannot be taken
};

// Splits the time of day off the end of a text. Reads 14:30, 14:30:15 (the seconds are
// dropped), 2:30 PM; 14時30分, 14點半, 下午2時30分, 上午, 凌晨, 早上, 中午, 下午, 晚上 before
// the hour, in digits or Chinese numerals (兩點); and a 時辰, 子時 .. 亥時. Full-width forms
// count as their plain forms. After 上午 or 下午 (AM, PM) the hour is 1..11 (上午 0 too): 12
// could be noon or midnight, and is written 中午12時 or 凌晨0時.
TDateAndTime SplitTimeOfDay(const QString& text);
