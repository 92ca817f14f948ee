// The date picker of the window: a date edit that also holds a time of day.
//
// Only the date is shown and edited; the time of day stays as it was set, so the value
// read back is the shown date joined with that time.
//
// It behaves as a desktop date picker does under the keyboard and the mouse: a date typed
// in the order shown sets that date, whatever was selected before (TDateEntry), and what
// makes no date leaves the date held, and a lone modifier or lock key changes nothing; a
// date pasted (Ctrl+V, Shift+Insert, the middle button) or dropped sets that date when the
// text writes one (ReadPastedDate), and leaves the date held otherwise, saying why; text committed by an input method
// is typed as keys, full-width digits and separators as their ASCII forms, and the input method is off while it has the
// focus, so that a Chinese input method in any mode types digits; a click selects the field under the pointer; Alt+Down
// or F4 opens the month calendar, which is built when first opened; only Tab and Shift+Tab
// leave it; the mouse wheel changes the date only while the picker has the focus.
#pragma once

#include "platform/DateTime.h"
#include "text/DateEntry.h"

#include <QDate>
#include <QDateEdit>
#include <QLocale>

#include <optional>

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

signals:
    // A pasted or dropped text gave no date: why, in the window's words.
    void PasteRefused(const QString& message);
    // A pasted or dropped text gave its date with words around it read past: the note that
    // names them.
    void PasteNoted(const QString& note);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Moves between the fields and never out of the picker: Qt calls it for Ctrl+arrows
    // and for a typed separator.
    bool focusNextPrevChild(bool next) override;

private:
    // Builds the month calendar, once, before it first opens.
    void EnsureCalendar();
    // Opens the month calendar below the picker, as a click on its arrow does.
    void ShowCalendar();
    // Moves the open month calendar whole inside the screen's available area: under the
    // picker, else above it, else over it.
    void PlaceCalendar();
    void SelectSection(int index);

    // Typing: false for a key that is not typing, which ends the entry and goes to Qt.
    bool TypeKey(const QKeyEvent& event);
    // Text that an input method committed, each character a key; other characters are refused.
    void TypeCommittedText(const QString& text);
    // One key into the entry, begun over the date held if none is being typed.
    void Type(TDateKey key);
    // An entry over the date held, from what is selected in the text.
    TDateEntry& BeginEntry();
    // The dates that the picker takes.
    TDateRange Range() const;
    // Sets the date of a pasted or dropped text; a text that writes none leaves the date held.
    void TakePastedText(const QString& text);
    // Shows the entry and sets its date, or the date held before it while it makes none.
    void ShowEntry();
    // Shows the date again as Qt does, with the field of the entry selected.
    void FinishEntry();
    // Shows a text in the picker that Qt does not read as a date.
    void ShowText(const QString& text);

    QWidget* calendarPopup_ = nullptr;
    // The date when the month calendar opened, which Escape gives back: Qt moves the date
    // along as the calendar's selection moves, and would keep the last one.
    QDate dateBeforeCalendar_;
    Platform::TDateTime timeOfDay_ = 0;
    // The pieces of the shown text, from the display format.
    TDateFormat format_;
    // The date being typed, if any.
    std::optional<TDateEntry> entry_;
};
