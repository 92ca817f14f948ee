// The date of a text pasted or dropped into the picker.
#pragma once

#include "text/DateEntry.h"
#include "text/DateFormat.h"

#include <QDate>
#include <QString>

// The date that `text` writes, in one of the forms in which people copy a date:
//   - as the picker shows it, with any of the separators that typing takes ("2001/6/21",
//     "6-21-2001" where the picker shows "6/21/2001", "21.06.2001 г.");
//   - year first: ISO 8601 ("2001-06-21"), or with dots, slashes or blanks ("2001.6.21");
//   - in Chinese, "2001年6月21日", or with an ROC year, "民國90年6月21日" (the year + 1911)
//     or "民國前1年6月21日" (1912 - the year).
// Blanks around it and a line break after it do not count, and full-width digits and marks
// count as their ASCII forms. Anything else, or a date outside `range`, gives an invalid date.
QDate PastedDate(const QString& text, const TDateFormat& format, TDateRange range);
