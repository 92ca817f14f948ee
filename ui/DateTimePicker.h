// The date picker of the window: a date edit that also holds a time of day.
//
// Only the date is shown and edited; the time of day stays as it was set, so the value
// read back is the shown date joined with that time.
#pragma once

#include "platform/DateTime.h"

#include <QDate>
#include <QDateEdit>

// The date value's calendar day as a QDate; an invalid QDate outside years 1..9999.
QDate DateTimeToQDate(Platform::TDateTime value);

// A QDate as a date value (midnight). Raises EConvertError for an invalid QDate.
Platform::TDateTime QDateToDateTime(const QDate& date);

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
    // Tab leaves the picker instead of walking its year, month and day sections.
    bool focusNextPrevChild(bool next) override;

private:
    Platform::TDateTime timeOfDay_ = 0;
};
