// The picker's month calendar: Qt's month calendar with the lunar calendar under each day.
//
// Under each day's number it writes the festival that falls on the day, else its solar term,
// else the lunar month's name on its first day, else the lunar day (calendar/LunarDayText.h);
// the navigation bar reads "2001年 1月" and the lunar year of the selected day; under it the
// page's caption names the ROC year and the lunar months the month spans. Today has a frame.
// Days outside the lunar year table show their number alone. Each day's tooltip is its whole
// line (text/SpokenText.h), which a screen reader hears when the calendar opens and on each
// move; the weekday columns carry their full names (星期日 ...).
//
// While it is hidden, its day table sends no accessibility events: Qt's table view reports
// a focus change whenever its current cell changes, even hidden, and the picker keeps the
// hidden calendar on its date.
#pragma once

#include "text/SpokenText.h"

#include <QCalendarWidget>
#include <QColor>
#include <QDate>
#include <QString>

class QLabel;
class QPalette;
class QTimer;

// The date in a cell of the calendar's table of days (row 0 is the weekday row): Qt's month
// calendar starts a page on the week before the 1st when the 1st would open the first row.
QDate DateOfCell(int year, int month, Qt::DayOfWeek firstDayOfWeek, int row, int column);

// The colours of a day's cell: its background and its three texts. The texts reach
// kReadableContrast against the background in any palette.
struct TCellColours {
    QColor Background;
    QColor Number;
    QColor Lunar;
    QColor Festival;
    QColor SolarTerm;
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
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QFont LunarFont() const;
    // The weekday row as high as one line, the six rows of days sharing the rest.
    void FitWeekdayRow();
    void ShowYearCaption();
    void ShowPageCaption();
    void AnnounceSelectedDay();
    // "2001年7月 民國90年　辛巳年五月（小）・辛巳年六月（大）"
    QString PageLine() const;

    QLabel* yearCaption_ = nullptr;
    QLabel* pageCaption_ = nullptr;
    QTimer* announceShown_ = nullptr;
    bool pageChanged_ = false;    // the shown month changed since the last announcement
    bool pageInDayName_ = false;  // the selected day's accessible name begins with the page
};
