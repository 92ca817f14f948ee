#include "ui/picker/LunarMonthCalendar.h"

#include "text/SpokenText.h"
#include "text/Utf8Text.h"
#include "ui/accessibility/AccessibilityRegistry.h"
#include "ui/accessibility/Announcement.h"
#include "ui/picker/ReadableColour.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolTip>

#include <algorithm>
#include <array>

namespace {

using LunarCalendar::TLunarDayText;
using LunarCalendar::TLunarDayTextKind;

// Index = Qt::DayOfWeek (1 = Monday); the calendar's texts are Chinese whatever the locale.
constexpr std::array<const char*, 8> kWeekdayShortNames = {"", "一", "二", "三", "四", "五", "六", "日"};

// The red of festivals and weekends, made lighter or darker as the background needs.
const QColor kFestivalRed(0xc8, 0x10, 0x10);

constexpr int kPadding = 3;

// The green of solar terms, made lighter or darker as the background needs.
const QColor kSolarTermGreen(0x0b, 0x7a, 0x3e);

// The header row paints the short weekday names; the model's long ones stay its text, which
// a screen reader reads. The days' cells go to Qt's own delegate, which calls paintCell.
class TWeekdayRowDelegate : public QStyledItemDelegate {
public:
    TWeekdayRowDelegate(QCalendarWidget* calendar, QAbstractItemDelegate* days)
        : QStyledItemDelegate(calendar), calendar_(calendar), days_(days) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        if (index.row() != 0) {
            days_->paint(painter, option, index);
            return;
        }
        const int day = (calendar_->firstDayOfWeek() - 1 + index.column()) % 7 + 1;
        const QPalette& palette = calendar_->palette();
        const QColor background = palette.color(QPalette::AlternateBase);
        const bool weekend = day >= Qt::Saturday;
        painter->save();
        painter->fillRect(option.rect, background);
        painter->setPen(ReadableOn(weekend ? kFestivalRed : palette.color(QPalette::Text), background));
        painter->setFont(calendar_->font());
        painter->drawText(option.rect, Qt::AlignCenter, QString::fromUtf8(kWeekdayShortNames[size_t(day)]));
        painter->restore();
    }

private:
    QCalendarWidget* calendar_;
    QAbstractItemDelegate* days_;
};

QTableView* DayTable(const QCalendarWidget* calendar) {
    return calendar->findChild<QTableView*>(QStringLiteral("qt_calendar_calendarview"));
}

}  // namespace

QDate DateOfCell(int year, int month, Qt::DayOfWeek firstDayOfWeek, int row, int column) {
    const QDate first(year, month, 1);
    int before = (first.dayOfWeek() - firstDayOfWeek + 7) % 7;  // days of the week before the 1st
    if (before == 0) before = 7;
    return first.addDays(7 * (row - 1) + column - before);
}

TCellColours CellColours(const QPalette& palette, bool selected, bool inShownMonth, bool weekend) {
    TCellColours colours;
    if (selected) {
        colours.Background = palette.color(QPalette::Highlight);
        const QColor text = ReadableOn(palette.color(QPalette::HighlightedText), colours.Background);
        colours.Number = colours.Lunar = colours.Festival = colours.SolarTerm = text;
        return colours;
    }
    const QColor background = colours.Background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    colours.Number = ReadableOn(weekend ? kFestivalRed : text, background);
    colours.Lunar = ReadableOn(Mix(text, background, 0.3), background);
    colours.Festival = ReadableOn(kFestivalRed, background);
    colours.SolarTerm = ReadableOn(kSolarTermGreen, background);
    if (!inShownMonth) {  // dimmed, as far as they stay readable
        colours.Number = ReadableOn(Mix(colours.Number, background, 0.5), background);
        colours.Lunar = ReadableOn(Mix(colours.Lunar, background, 0.5), background);
        colours.Festival = ReadableOn(Mix(colours.Festival, background, 0.5), background);
        colours.SolarTerm = ReadableOn(Mix(colours.SolarTerm, background, 0.5), background);
    }
    return colours;
}

TLunarMonthCalendar::TLunarMonthCalendar(QWidget* parent) : QCalendarWidget(parent) {
    setLocale(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan));
    setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);  // seven columns, no week numbers
    setHorizontalHeaderFormat(QCalendarWidget::LongDayNames);    // the names a screen reader reads
    QTableView* days = DayTable(this);
    days->setItemDelegate(new TWeekdayRowDelegate(this, days->itemDelegate()));
    days->selectionModel()->blockSignals(true);  // hidden until shown
    days->viewport()->installEventFilter(this);  // the days' tooltips
    // A screen reader reads one day at a time, each by its whole line; the weekday row by
    // the model's long names.
    // The day that a move to a new page selects carries the page's caption: Orca speaks the
    // focused cell and lets the announcement of the page go.
    MarkAsDayTable(days, [this, days](int row, int column) {
        if (row == 0) return days->model()->index(0, column).data().toString();
        const QDate date = DateOfCell(yearShown(), monthShown(), firstDayOfWeek(), row, column);
        if (pageInDayName_ && date == selectedDate())
            return PageLine() + QStringLiteral("，") + SpokenCalendarDay(date);
        return SpokenCalendarDay(date);
    });

    auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* barLayout = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    auto* yearButton = findChild<QWidget*>(QStringLiteral("qt_calendar_yearbutton"));
    auto* yearEdit = findChild<QSpinBox*>(QStringLiteral("qt_calendar_yearedit"));
    auto* monthButton = findChild<QWidget*>(QStringLiteral("qt_calendar_monthbutton"));
    if (barLayout && yearButton && yearEdit && monthButton) {
        // "2001年 1月", as people here write a month: the year first, with its 年 (the
        // year's button shows its spin box's text).
        yearEdit->setSuffix(QStringLiteral("年"));
        barLayout->removeWidget(monthButton);
        barLayout->insertWidget(barLayout->indexOf(yearButton) + 1, monthButton);
        yearCaption_ = new QLabel(bar);
        yearCaption_->setObjectName(QStringLiteral("lunarYearCaption"));
        yearCaption_->setForegroundRole(QPalette::HighlightedText);
        barLayout->insertWidget(barLayout->indexOf(monthButton) + 1, yearCaption_);
    }
    if (auto* calendarLayout = qobject_cast<QBoxLayout*>(layout()); calendarLayout && bar) {
        pageCaption_ = new QLabel(this);
        pageCaption_->setObjectName(QStringLiteral("lunarPageCaption"));
        pageCaption_->setAlignment(Qt::AlignCenter);
        pageCaption_->setWordWrap(true);
        pageCaption_->setContentsMargins(kPadding, kPadding, kPadding, kPadding);
        calendarLayout->insertWidget(calendarLayout->indexOf(bar) + 1, pageCaption_);
    }
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] {
        pageChanged_ = true;
        ShowPageCaption();
    });
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        ShowYearCaption();
        pageInDayName_ = pageChanged_;
        if (isVisible()) AnnounceSelectedDay();
    });
    // The day is announced once the window is shown whole: an announcement made while its
    // children are being shown would be shown, and spoken, twice.
    announceShown_ = new QTimer(this);
    announceShown_->setSingleShot(true);
    announceShown_->setInterval(0);
    connect(announceShown_, &QTimer::timeout, this, [this] {
        if (isVisible()) AnnounceSelectedDay();
    });
    FitWeekdayRow();
    ShowYearCaption();
    ShowPageCaption();
}

QFont TLunarMonthCalendar::LunarFont() const {
    QFont lunar = font();
    if (lunar.pixelSize() > 0)
        lunar.setPixelSize(std::max(12, lunar.pixelSize() * 13 / 16));
    else
        lunar.setPointSizeF(lunar.pointSizeF() * 13 / 16);
    return lunar;
}

QSize TLunarMonthCalendar::minimumSizeHint() const {
    const QSize plain = QCalendarWidget::minimumSizeHint();
    const QFontMetrics number(font()), lunar(LunarFont());
    const int cellWidth =
        std::max({lunar.horizontalAdvance(QStringLiteral("閏十月")), lunar.horizontalAdvance(QStringLiteral("十二月")),
                  number.horizontalAdvance(QStringLiteral("30"))}) +
        4 * kPadding;
    const int cellHeight = number.height() + lunar.height() + 3 * kPadding;
    const int weekdayHeight = number.height() + 2 * kPadding;
    const auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    const int barHeight = bar ? bar->sizeHint().height() : 0;
    const int barWidth = bar ? bar->sizeHint().width() : 0;
    const int width = std::max({plain.width(), barWidth, 7 * cellWidth});
    const int captionHeight = pageCaption_ ? pageCaption_->heightForWidth(width) : 0;
    return {width, barHeight + captionHeight + weekdayHeight + 6 * cellHeight};
}

QSize TLunarMonthCalendar::sizeHint() const { return minimumSizeHint(); }

void TLunarMonthCalendar::FitWeekdayRow() {
    QHeaderView* rows = DayTable(this)->verticalHeader();
    rows->setMinimumSectionSize(1);
    rows->setSectionResizeMode(0, QHeaderView::Fixed);
    rows->resizeSection(0, QFontMetrics(font()).height() + 2 * kPadding);
}

void TLunarMonthCalendar::paintCell(QPainter* painter, const QRect& rect, QDate date) const {
    const bool selected = date == selectedDate();
    const bool inShownMonth = date.year() == yearShown() && date.month() == monthShown();
    const bool weekend = date.dayOfWeek() >= Qt::Saturday;
    const TCellColours colours = CellColours(palette(), selected, inShownMonth, weekend);
    const TLunarDayText lunar = LunarDayTextOf(date);
    const bool festival = lunar.Kind == TLunarDayTextKind::Festival;
    const bool term = lunar.Kind == TLunarDayTextKind::SolarTerm;

    painter->save();
    painter->fillRect(rect, colours.Background);
    const QFont numberFont = font();
    QFont lunarFont = LunarFont();
    lunarFont.setBold(festival && selected);  // set apart by weight where colour is taken
    const int numberHeight = QFontMetrics(numberFont).height(), lunarHeight = QFontMetrics(lunarFont).height();
    const int top = rect.top() + std::max(0, (rect.height() - numberHeight - lunarHeight - kPadding) / 2);
    painter->setFont(numberFont);
    painter->setPen(colours.Number);
    painter->drawText(QRect(rect.left(), top, rect.width(), numberHeight), Qt::AlignCenter,
                      QString::number(date.day()));
    if (lunar.Kind != TLunarDayTextKind::None) {
        painter->setFont(lunarFont);
        painter->setPen(festival ? colours.Festival : (term ? colours.SolarTerm : colours.Lunar));
        painter->drawText(QRect(rect.left(), top + numberHeight + kPadding, rect.width(), lunarHeight), Qt::AlignCenter,
                          FromUtf8(lunar.Text));
    }
    if (date == QDate::currentDate()) {  // today: a frame, not a colour alone
        painter->setPen(QPen(colours.Number, 2));
        painter->drawRect(rect.adjusted(1, 1, -1, -1));
    }
    if (selected && hasFocus()) {
        painter->setPen(QPen(colours.Number, 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(3, 3, -4, -4));
    }
    painter->restore();
}

void TLunarMonthCalendar::ShowYearCaption() {
    if (yearCaption_) yearCaption_->setText(LunarYearCaption(selectedDate()));
}

void TLunarMonthCalendar::ShowPageCaption() {
    if (pageCaption_) pageCaption_->setText(CalendarPageCaption(yearShown(), monthShown()));
}

QString TLunarMonthCalendar::PageLine() const {
    return QStringLiteral("%1年%2月 ").arg(yearShown()).arg(monthShown()) +
           CalendarPageCaption(yearShown(), monthShown());
}

void TLunarMonthCalendar::AnnounceSelectedDay() {
    QString text = SpokenCalendarDay(selectedDate());
    if (pageChanged_) text = PageLine() + QStringLiteral("，") + text;
    pageChanged_ = false;
    // On behalf of the control that the calendar drops down from: a window that is hidden
    // and shown again (the calendar's popup) would show the last announcement again with it.
    QWidget* popup = window();
    Announce(popup != this && popup->parentWidget() ? popup->parentWidget() : this, text);
}

void TLunarMonthCalendar::showEvent(QShowEvent* event) {
    DayTable(this)->selectionModel()->blockSignals(false);
    DayTable(this)->viewport()->update();  // the table missed the moves made while hidden
    QCalendarWidget::showEvent(event);
    ShowYearCaption();  // the date may have been set quietly
    pageChanged_ = pageInDayName_ = false;
    announceShown_->start();
}

void TLunarMonthCalendar::hideEvent(QHideEvent* event) {
    DayTable(this)->selectionModel()->blockSignals(true);
    QCalendarWidget::hideEvent(event);
}

bool TLunarMonthCalendar::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ToolTip && watched == DayTable(this)->viewport()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        const QModelIndex cell = DayTable(this)->indexAt(help->pos());
        if (cell.isValid() && cell.row() > 0) {
            const QDate date = DateOfCell(yearShown(), monthShown(), firstDayOfWeek(), cell.row(), cell.column());
            QToolTip::showText(help->globalPos(), SpokenCalendarDay(date), DayTable(this)->viewport(),
                               DayTable(this)->visualRect(cell));
        } else {
            QToolTip::hideText();
        }
        return true;
    }
    return QCalendarWidget::eventFilter(watched, event);
}

void TLunarMonthCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitWeekdayRow();
    QCalendarWidget::changeEvent(event);
}
