#include "ui/DateTimePicker.h"

#include "platform/Exceptions.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <cstdint>

namespace {
constexpr char kSetDateFailedMessage[] = "Failed to set calendar date or time";
}

QDate DateTimeToQDate(Platform::TDateTime value) {
    uint16_t year = 0, month = 0, day = 0;
    Platform::DecodeDate(value, year, month, day);
    if (year == 0) return {};
    return QDate(year, month, day);
}

Platform::TDateTime QDateToDateTime(const QDate& date) {
    if (!date.isValid()) throw Platform::EConvertError(Platform::kInvalidDateEncodeMessage);
    return Platform::EncodeDate(date.year(), date.month(), date.day());
}

QString PickerDateFormat(const QLocale& locale) {
    const QString shortFormat = locale.dateFormat(QLocale::ShortFormat);
    QString format;
    for (qsizetype i = 0; i < shortFormat.size();) {
        const QChar c = shortFormat[i];
        if (c == u'\'') {  // a quoted literal, copied with its quotes
            const qsizetype end = shortFormat.indexOf(u'\'', i + 1);
            const qsizetype next = end < 0 ? shortFormat.size() : end + 1;
            format += shortFormat.mid(i, next - i);
            i = next;
            continue;
        }
        qsizetype run = 1;
        while (i + run < shortFormat.size() && shortFormat[i + run] == c) ++run;
        if (c == u'y')
            format += QStringLiteral("yyyy");
        else if (c == u'M')
            format += run <= 2 ? shortFormat.mid(i, run) : QStringLiteral("M");  // no month names
        else
            format += shortFormat.mid(i, run);
        i += run;
    }
    return format;
}

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(PickerDateFormat(QLocale()));
    setCalendarPopup(true);
    // The wheel must not take the focus, nor change the date of a picker scrolled past.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
    auto* calendar = new QCalendarWidget;
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    setCalendarWidget(calendar);  // Qt puts it in its popup window now
    calendarPopup_ = calendar->parentWidget();
    calendarPopup_->installEventFilter(this);
}

Platform::TDateTime TDateTimePicker::DateTime() const {
    return Platform::CombineDateTime(QDateToDateTime(date()), timeOfDay_);
}

void TDateTimePicker::SetDateTime(Platform::TDateTime value) {
    // Qt would move a date outside the range to the nearest end; the picker refuses it.
    const QDate day = DateTimeToQDate(value);
    if (!day.isValid() || day < minimumDate() || day > maximumDate())
        throw Platform::ECommonCalendarError(kSetDateFailedMessage);
    timeOfDay_ = Platform::TimeOf(value);
    setDate(day);
}

void TDateTimePicker::SetDate(Platform::TDateTime date) { SetDateTime(Platform::CombineDateTime(date, timeOfDay_)); }

void TDateTimePicker::ShowCalendar() {
    // Qt opens its calendar only from a press on the arrow, so press it there.
    QStyleOptionComboBox option;
    option.initFrom(this);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, this).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QDateEdit::mousePressEvent(&press);
}

bool TDateTimePicker::event(QEvent* event) {
    // Tab and Shift+Tab leave the picker for the next control of the window, where Qt
    // would walk through the date's fields first.
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (plain && (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab)) {
            const bool forward = key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier);
            QWidget::focusNextPrevChild(forward);
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F4 || altDown) {
        ShowCalendar();
        event->accept();
        return;
    }
    if (IsSeparatorKey(*event)) {
        if (sectionTypedInto_ == currentSectionIndex()) focusNextPrevChild(true);
        sectionTypedInto_ = -1;
        event->accept();
        return;
    }
    const int section = currentSectionIndex();
    QDateEdit::keyPressEvent(event);
    const bool digit = !event->text().isEmpty() && event->text().front().isDigit();
    sectionTypedInto_ = digit && currentSectionIndex() == section ? section : -1;
}

bool TDateTimePicker::IsSeparatorKey(const QKeyEvent& event) const {
    if (event.text().size() != 1 || (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier))) return false;
    const QChar c = event.text().front();
    return c.isPrint() && !c.isLetterOrNumber() && displayFormat().contains(c);
}

void TDateTimePicker::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // left to the window, which may scroll
        return;
    }
    QDateEdit::wheelEvent(event);
}

void TDateTimePicker::focusInEvent(QFocusEvent* event) {
    sectionTypedInto_ = -1;
    QDateEdit::focusInEvent(event);
}

bool TDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarPopup_) {
        if (event->type() == QEvent::Show) dateBeforeCalendar_ = date();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel))
            setDate(dateBeforeCalendar_);  // the popup closes itself
        return false;
    }
    // A click on the text selects the field under the pointer, so that typing replaces it.
    // The caret was placed by the press; a drag that selected text is left as it is.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        sectionTypedInto_ = -1;
        SelectSection(currentSectionIndex());
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

bool TDateTimePicker::focusNextPrevChild(bool next) {
    const int target = currentSectionIndex() + (next ? 1 : -1);
    SelectSection(target < 0 || target >= sectionCount() ? currentSectionIndex() : target);
    return true;
}

void TDateTimePicker::SelectSection(int index) {
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}
