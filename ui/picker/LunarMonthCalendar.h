// The picker's month calendar: Qt's month calendar with the lunar calendar under each day.
//
// Under each day's number it writes the festival that falls on the day, else the lunar
// month's name on its first day, else the lunar day (calendar/LunarDayText.h); beside the
// month, the lunar year of the selected day. Days outside the lunar year table show their
// number alone. The weekday columns carry their full names (星期日 ...) for a screen reader,
// which also hears the day in full when the calendar opens and on each move.
//
// While it is hidden, its day table sends no accessibility events: Qt's table view reports
// a focus change whenever its current cell changes, even hidden, and the picker keeps the
// hidden calendar on its date.
#pragma once

#include "calendar/LunarDayText.h"

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QString>

class QLabel;
class QPalette;
class QTimer;

// The text under the day's number and its kind; none for a day outside the table.
LunarCalendar::TLunarDayText LunarDayTextOf(const QDate& date);

// The lunar year of a day as the calendar shows it beside the month, e.g. "辛巳年 蛇"; empty
// outside the table.
QString LunarYearCaption(const QDate& date);

// A day in full, as a screen reader speaks it: "2001年6月21日 星期四，農曆五月初一", with the
// festival after the lunar date; the Gregorian date alone outside the table.
QString SpokenDay(const QDate& date);

// The colours of a day's cell: its background and its three texts. The texts reach
// kReadableContrast against the background in any palette.
struct TCellColours {
    QColor Background;
    QColor Number;
    QColor Lunar;
    QColor Festival;
};
TCellColours CellColours(const QPalette& palette, bool selected, bool inShownMonth, bool weekend);

class TLunarMonthCalendar : public QCalendarWidget {
    Q_OBJECT
public:
    explicit TLunarMonthCalendar(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCell(QPainter* painter, const QRect& rect, QDate date) const override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QFont LunarFont() const;
    // The weekday row as high as one line, the six rows of days sharing the rest.
    void FitWeekdayRow();
    void ShowYearCaption();
    void AnnounceSelectedDay();

    QLabel* yearCaption_ = nullptr;
    QTimer* announceShown_ = nullptr;
    bool pageChanged_ = false;  // the shown month changed since the last announcement
};
