// Dates as people write them: in records, on forms, on tombstones, in spreadsheets. One reader
// for the picker's paste and drop, the lunar date's edits and the command-line tool.
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// A lunar date as written: the window's ROC year (-1, 1..100), month 1..12 with the leap mark,
// day 1..30. A month and day written alone leave the year out.
struct TWrittenLunarDate {
    std::optional<int> Year;
    int Month = 0;
    bool IsLeapMonth = false;
    int Day = 0;
    friend bool operator==(const TWrittenLunarDate&, const TWrittenLunarDate&) = default;
};

// What a written text says: a Gregorian date, a lunar date, or, when it is neither, why not
// in the window's words (Message). At most one of Gregorian and Lunar is set; the Gregorian
// date is a valid date, in the range of the table or not (its reader's caller says).
struct TWrittenDate {
    std::optional<QDate> Gregorian;
    std::optional<TWrittenLunarDate> Lunar;
    QString Message;
    QStringList WordsAside;  // with a date: the words around it that were read past (text/WordsAroundDate.h)
    bool IsDate() const { return Gregorian || Lunar; }
};

// How numbers alone are read: as a Gregorian date (year first), or as the lunar calendar's
// ROC year, month and day ("65/8/12", "65 閏8 12", "-1/8/19").
enum class TNumbersAre : unsigned char { Gregorian, Lunar };

// Reads one date. Blanks around it, full-width and compatibility forms count as their plain
// forms; the words that records write around a date (生於, 生, 敬立...) are read past and
// named in WordsAside. Never guesses: a text that could be two dates, or none, gives a Message.
TWrittenDate ReadWrittenDate(const QString& text, TNumbersAre numbers = TNumbersAre::Gregorian);
