// The date of a text pasted or dropped into the picker.
#pragma once

#include "text/DateEntry.h"
#include "text/DateFormat.h"
#include "text/WrittenDate.h"

#include <QDate>
#include <QString>

// A pasted text's date, or why it gives none in the window's words.
struct TPastedDate {
    QDate Date;       // valid and within the range, or invalid
    QString Message;  // empty with a date
    QString Note;     // with a date: the words around it that were read past, as the note line says it
};

// The date that `text` writes, in one of the forms in which people copy or write a date:
//   - as the picker shows it, with any of the separators that typing takes ("2001/6/21",
//     "6-21-2001" where the picker shows "6/21/2001", "21.06.2001 г.");
//   - any Gregorian form that ReadWrittenDate reads: ISO 8601 ("2001-06-21"), year first with
//     dots, slashes or blanks, "2001年6月21日", ROC years ("民國90年6月21日", "民國元年",
//     "民前1年"), Chinese numerals, Japanese eras ("大正5年3月2日").
// A lunar date, a date outside `range` or a text that writes no date gives a message.
TPastedDate ReadPastedDate(const QString& text, const TDateFormat& format, TDateRange range);

// The date of ReadPastedDate, invalid with a message.
QDate PastedDate(const QString& text, const TDateFormat& format, TDateRange range);
