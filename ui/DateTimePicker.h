// The date picker of the window: a date edit that also holds a time of day.
//
// Only the date is shown and edited; the time of day stays as it was set, so the value
// read back is the shown date joined with that time.
//
// It behaves as a desktop date picker does under the keyboard and the mouse: a date typed
// as it is shown, separators included, sets that date; a click selects the field under the
// pointer; Alt+Down or F4 opens the month calendar; only Tab and Shift+Tab leave it; the
// mouse wheel changes the date only while the picker has the focus.
#pragma once

#include "platform/DateTime.h"

#include <QDate>
#include <QDateEdit>
#include <QLocale>

// The date value's calendar day as a QDate; an invalid QDate outside years 1..9999.
QDate DateTimeToQDate(Platform::TDateTime value);

// A QDate as a date value (midnight). Raises EConvertError for an invalid QDate.
Platform::TDateTime QDateToDateTime(const QDate& date);

// The locale's short date format in the order and with the separators it has, but always
// with a four-digit year and a numeric month: "yyyy/M/d" for zh_TW, "M/d/yyyy" for en_US.
QString PickerDateFormat(const QLocale& locale);

class TDateTimePicker : public QDateEdit {
    Q_OBJECT
public:
    explicit TDateTimePicker(QWidget* parent = nullptr);

    // The shown date with the held time of day.
    Platform::TDateTime DateTime() const;

    // Shows the calendar day of `value` and holds its time of day. Raises
    // ECommonCalendarError, leaving everything as it was, for a day outside the picker's range.
    void SetDateTime(Platform::TDateTime value);

    // Shows the calendar day of `date`, keeping the held time of day.
    void SetDate(Platform::TDateTime date);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Moves between the fields and never out of the picker: Qt calls it for Ctrl+arrows
    // and for a typed separator.
    bool focusNextPrevChild(bool next) override;

private:
    // Opens the month calendar below the picker, as a click on its arrow does.
    void ShowCalendar();
    bool IsSeparatorKey(const QKeyEvent& event) const;
    void SelectSection(int index);

    QWidget* calendarPopup_ = nullptr;
    // The date when the month calendar opened, which Escape gives back: Qt moves the date
    // along as the calendar's selection moves, and would keep the last one.
    QDate dateBeforeCalendar_;
    Platform::TDateTime timeOfDay_ = 0;
    // The field into which a digit was typed last, or -1: a separator typed right after a
    // field that filled up (and so moved on by itself) must not move on once more.
    int sectionTypedInto_ = -1;
};
