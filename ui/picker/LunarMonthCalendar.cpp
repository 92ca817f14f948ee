#include "ui/picker/LunarMonthCalendar.h"

#include "calendar/LunarCalendar.h"
#include "ui/accessibility/Announcement.h"
#include "ui/core/SpokenText.h"
#include "ui/picker/ReadableColour.h"

#include <QBoxLayout>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>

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

int32_t DayNumberOf(const QDate& date) { return LunarCalendar::DayNumberOf(date.year(), date.month(), date.day()); }

// Whether the year table holds the day (30 January 1911 to 22 January 2012).
bool InTable(const QDate& date) {
    if (!date.isValid()) return false;
    const int32_t day = DayNumberOf(date);
    return day >= LunarCalendar::kFirstTableDay && day <= LunarCalendar::kLastTableDay;
}

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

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

TLunarDayText LunarDayTextOf(const QDate& date) {
    if (!InTable(date)) return {};
    return LunarCalendar::LunarDayText(DayNumberOf(date));
}

QString LunarYearCaption(const QDate& date) {
    if (!InTable(date)) return {};
    const int32_t year = LunarCalendar::LunarOfDay(DayNumberOf(date)).Year;
    return QString::fromStdString(LunarCalendar::GetYearName(year)) + QStringLiteral("年 ") +
           QString::fromStdString(LunarCalendar::GetHoroscope(year));
}

QString SpokenDay(const QDate& date) {
    QString text = SpokenDate(date);
    if (!InTable(date)) return text;
    const LunarCalendar::TLunarYmd lunar = LunarCalendar::LunarOfDay(DayNumberOf(date));
    const bool leap = lunar.Month < 0;
    const auto month = size_t(leap ? -lunar.Month : lunar.Month);
    text += QStringLiteral("，農曆") +
            Text(leap ? LunarCalendar::LeapMonthNames[month] : LunarCalendar::MonthNames[month]) +
            Text(LunarCalendar::DayNames[size_t(lunar.Day)]);
    const TLunarDayText shown = LunarCalendar::LunarDayText(DayNumberOf(date));
    if (shown.Kind == TLunarDayTextKind::Festival) text += QStringLiteral(" ") + Text(shown.Text);
    return text;
}

TCellColours CellColours(const QPalette& palette, bool selected, bool inShownMonth, bool weekend) {
    TCellColours colours;
    if (selected) {
        colours.Background = palette.color(QPalette::Highlight);
        const QColor text = ReadableOn(palette.color(QPalette::HighlightedText), colours.Background);
        colours.Number = colours.Lunar = colours.Festival = text;
        return colours;
    }
    const QColor background = colours.Background = palette.color(QPalette::Base);
    const QColor text = palette.color(QPalette::Text);
    colours.Number = ReadableOn(weekend ? kFestivalRed : text, background);
    colours.Lunar = ReadableOn(Mix(text, background, 0.3), background);
    colours.Festival = ReadableOn(kFestivalRed, background);
    if (!inShownMonth) {  // dimmed, as far as they stay readable
        colours.Number = ReadableOn(Mix(colours.Number, background, 0.5), background);
        colours.Lunar = ReadableOn(Mix(colours.Lunar, background, 0.5), background);
        colours.Festival = ReadableOn(Mix(colours.Festival, background, 0.5), background);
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

    auto* bar = findChild<QWidget*>(QStringLiteral("qt_calendar_navigationbar"));
    auto* barLayout = bar ? qobject_cast<QBoxLayout*>(bar->layout()) : nullptr;
    auto* yearButton = findChild<QWidget*>(QStringLiteral("qt_calendar_yearbutton"));
    if (barLayout && yearButton) {
        yearCaption_ = new QLabel(bar);
        yearCaption_->setObjectName(QStringLiteral("lunarYearCaption"));
        yearCaption_->setForegroundRole(QPalette::HighlightedText);
        barLayout->insertWidget(barLayout->indexOf(yearButton) + 1, yearCaption_);
    }
    connect(this, &QCalendarWidget::currentPageChanged, this, [this] { pageChanged_ = true; });
    connect(this, &QCalendarWidget::selectionChanged, this, [this] {
        ShowYearCaption();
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
    return {std::max({plain.width(), barWidth, 7 * cellWidth}), barHeight + weekdayHeight + 6 * cellHeight};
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
        painter->setPen(festival ? colours.Festival : colours.Lunar);
        painter->drawText(QRect(rect.left(), top + numberHeight + kPadding, rect.width(), lunarHeight), Qt::AlignCenter,
                          Text(lunar.Text));
    }
    if (selected && hasFocus()) {
        painter->setPen(QPen(colours.Number, 1, Qt::DotLine));
        painter->drawRect(rect.adjusted(1, 1, -2, -2));
    }
    painter->restore();
}

void TLunarMonthCalendar::ShowYearCaption() {
    if (yearCaption_) yearCaption_->setText(LunarYearCaption(selectedDate()));
}

void TLunarMonthCalendar::AnnounceSelectedDay() {
    QString text = SpokenDay(selectedDate());
    if (pageChanged_) {
        const QString caption = LunarYearCaption(selectedDate());
        text = QStringLiteral("%1年%2月").arg(yearShown()).arg(monthShown()) +
               (caption.isEmpty() ? QString() : QStringLiteral(" ") + caption) + QStringLiteral("，") + text;
    }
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
    pageChanged_ = false;
    announceShown_->start();
}

void TLunarMonthCalendar::hideEvent(QHideEvent* event) {
    DayTable(this)->selectionModel()->blockSignals(true);
    QCalendarWidget::hideEvent(event);
}

void TLunarMonthCalendar::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) FitWeekdayRow();
    QCalendarWidget::changeEvent(event);
}
