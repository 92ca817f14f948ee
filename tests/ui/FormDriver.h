// Drives the window in the tests as a user would: typing, clicking, closing message boxes.
#pragma once

#include "platform/DateTime.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QEvent>
#include <QFont>
#include <QMessageBox>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class QAbstractButton;
class QLineEdit;
class TDateTimePicker;
class TForm1;

// What the user can read in the window.
struct FormState {
    QString Year, Month, Day;
    QString YearName, MonthName, DayName, Horoscope;
    bool LeapMonth = false;
    Platform::TDateTime PickerValue = 0;
    friend bool operator==(const FormState&, const FormState&) = default;
};
FormState StateOf(const TForm1& form);
char* toString(const FormState& state);  // for QCOMPARE's failure messages

// A message box as it was seen while open.
struct SeenMessageBox {
    bool Shown = false;
    QString Title, Text;
    QString ReadText;  // the message as shown and as a screen reader reads it
    QFont TextFont;    // the message's font
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    int ButtonCount = 0;
    bool HasOkButton = false;
    bool AccessibleAsAlert = false;  // its role for assistive technology
    QString OkText;                  // the OK button's text, as translated
    bool OkButtonOnScreen = false;   // the OK button lies wholly on the box's screen
    bool BoxOnScreen = false;        // and so does the box, its frame included
    QString DetailedText;            // the whole message, when the box shows only a part
    FormState WindowBehind;
};

// Clicks `button` with the mouse and closes the message box that it opens, if any. A box
// still open after a few seconds fails the test instead of hanging it.
SeenMessageBox ClickAndCloseMessageBox(QAbstractButton* button);

// Replaces an edit's text by keyboard: Ctrl+A, Delete, then the text as typed keys, or as
// committed by an input method when the text has characters beyond Latin-1.
void TypeInto(QLineEdit* edit, const QString& text);

// The three lunar edits typed in one go, and the leap month box ticked or not.
void EnterLunarDate(TForm1& form, const QString& year, const QString& month, const QString& day, bool leapMonth);

// The window's control that holds the keyboard focus, by its name (the picker's inner edit
// counts as the picker); empty when none does.
QString FocusedControl();

// The day of the picker's value.
QDate PickerDate(const TForm1& form);

// Where a click hits the middle of one of the picker's fields, in its inner edit's
// coordinates; with that edit, to click on.
QWidget* PickerTextEdit(TDateTimePicker* picker);
QPoint PickerFieldCenter(TDateTimePicker* picker, QDateTimeEdit::Section section);

// Counts the close events that reach a window: a window that is only hidden gets none.
class CloseEvents : public QObject {
public:
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++Count;
        return false;
    }
};
