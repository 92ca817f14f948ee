// What assistive technology reads for the program's own widgets where Qt's interface does not
// serve them: each is marked here, and one accessibility factory, installed with the first
// mark, makes the interface of every marked widget.
#pragma once

#include <functional>

class QLabel;
class QLineEdit;
class QString;
class QTableView;
class QWidget;

// The top-level `window`. The window is a scroll area, which Qt announces as a mere area
// (AT-SPI "filler"), so a screen reader would not announce it as a window. A marked window is
// announced as a window (AT-SPI "frame") named by its title; its controls stay as they are.
void MarkAsWindow(QWidget* window);

// A label that shows a conversion's result. Qt names a label without text after its group
// box, so a screen reader would read the group's title once for every empty result label. A
// result label is named by its text alone: nothing while it is empty.
void MarkAsResultLabel(QLabel* label);

// A label whose showing a screen reader speaks at once (role Notification), named by its text
// alone (ui/accessibility/Announcement.cpp, before Qt 6.8).
void MarkAsNotification(QLabel* label);

// A drop-down window, such as the picker's month calendar, whose parent widget is the control
// it drops down from, with its accessible `name`. Qt makes every top-level window a child of
// the application, and leaves a popup out of the application's children too, so a screen
// reader would meet the calendar as a window of no one. A marked drop-down names the widget
// that it drops down from as its parent, so that it is read as part of that widget's window.
void MarkAsDropDown(QWidget* popup, const QString& name);

// One of the window's one-line edits (年, 月, 日), read whole (ui/accessibility/EditAccessibility.h).
void MarkAsWholeTextEdit(QLineEdit* edit);

// The month calendar's table of days, each cell named by `name(row, column)`: presented as a
// list of its cells so that a screen reader reads one day at a time
// (ui/accessibility/DayTableAccessibility.h).
void MarkAsDayTable(QTableView* days, std::function<QString(int row, int column)> name);
