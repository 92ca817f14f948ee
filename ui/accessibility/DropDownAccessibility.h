// What assistive technology reads for a drop-down window, such as the picker's month
// calendar.
//
// Qt makes every top-level window a child of the application, and leaves a popup out of
// the application's children too, so a screen reader meets the calendar as a window of
// no one. A marked drop-down names the widget that it drops down from as its parent, so
// that it is read as part of that widget's window.
#pragma once

class QString;
class QWidget;

// Marks `popup`, a window whose parent widget is the control it drops down from, and gives
// it an accessible name. The first call installs the accessibility factory that serves
// marked drop-downs.
void MarkAsDropDown(QWidget* popup, const QString& name);
