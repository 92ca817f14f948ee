// What assistive technology reads for the month calendar's table of days: one day at a time.
//
// Qt's table gives a day's cell the day's number as its name, and a screen reader meeting a
// table reads the whole row on each move (Orca: a week of bare numbers) and shows the number
// alone on a braille display. A marked table is presented as a list of its cells, each named
// by its whole line ("2001年6月21日 星期四，農曆五月初一，夏至"), so that a move speaks the
// day once and the braille line carries the lunar date. It keeps its table interface (rows,
// columns, the weekday row's cells as column headers) for tools that read it as a table.
#pragma once

#include <functional>

class QAccessibleInterface;
class QString;
class QTableView;

// Names each cell of `days` by `name(row, column)`, for the interface below
// (ui/accessibility/AccessibilityRegistry.h marks the table).
void SetDayCellNames(QTableView* days, std::function<QString(int row, int column)> name);

// The interface of a table of days whose cells have names.
QAccessibleInterface* NewDayTableAccessible(QTableView* days);
bool IsDayTableAccessible(QAccessibleInterface* interface);
