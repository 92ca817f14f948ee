#include "ui/DateTimePicker.h"

#include "platform/Exceptions.h"
#include "ui/DropDownAccessibility.h"
#include "ui/LunarMonthCalendar.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include <cstdint>
#include <utility>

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
    parts_ = TDateEntry::PartsOf(displayFormat());
    setCalendarPopup(true);
    // The wheel must not take the focus, nor change the date of a picker scrolled past.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
}

void TDateTimePicker::EnsureCalendar() {
    if (calendarPopup_) return;
    auto* calendar = new TLunarMonthCalendar(this);  // with the picker's font from the start
    setCalendarWidget(calendar);  // Qt puts it in its popup window now
    calendarPopup_ = calendar->parentWidget();
    calendarPopup_->installEventFilter(this);
    MarkAsDropDown(calendarPopup_, QStringLiteral("月曆"));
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
    entry_.reset();
    setDate(day);
}

void TDateTimePicker::SetDate(Platform::TDateTime date) { SetDateTime(Platform::CombineDateTime(date, timeOfDay_)); }

void TDateTimePicker::ShowCalendar() {
    EnsureCalendar();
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
            // Past QDateTimeEdit's own, which would walk through the date's fields.
            QWidget::focusNextPrevChild(forward);  // NOLINT(bugprone-parent-virtual-call)
            event->accept();
            return true;
        }
    }
    return QDateEdit::event(event);
}

void TDateTimePicker::keyPressEvent(QKeyEvent* event) {
    if (TypeKey(*event)) {
        event->accept();
        return;
    }
    FinishEntry();
    const bool altDown = event->key() == Qt::Key_Down && (event->modifiers() & Qt::AltModifier);
    if (event->key() == Qt::Key_F4 || altDown) {
        ShowCalendar();
        event->accept();
        return;
    }
    QDateEdit::keyPressEvent(event);
}

bool TDateTimePicker::TypeKey(const QKeyEvent& event) {
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
    if (event.key() == Qt::Key_Backspace || event.key() == Qt::Key_Delete) {
        TDateEntry& entry = entry_ ? *entry_ : BeginEntry();
        keysOfEntry_ += u'\b';
        entry.Erase();
        ShowEntry();
        return true;
    }
    if (event.text().size() != 1) return false;
    const QChar c = event.text().front();
    if (c.isDigit()) {
        TDateEntry& entry = entry_ ? *entry_ : BeginEntry();
        keysOfEntry_ += c;
        if (!entry.TypeDigit(c.digitValue())) RetakeAsWholeDate();
        ShowEntry();
        return true;
    }
    if (IsSeparator(c)) {
        if (!entry_) return true;
        keysOfEntry_ += u'/';
        // A separator past the last field ends the typing, unless what was typed makes no
        // date there and reads as a whole date typed over a later field.
        const bool lastFieldDone = entry_->TypeSeparator() == TDateEntry::TSeparatorResult::LastFieldDone;
        if (lastFieldDone && (Takes(entry_->Date()) || !RetakeAsWholeDate()))
            FinishEntry();
        else
            ShowEntry();
        return true;
    }
    return c.isPrint();  // any other character is refused
}

bool TDateTimePicker::IsSeparator(QChar c) const {
    if (c == u'/' || c == u'-' || c == u'.' || c.isSpace()) return true;
    // The locale's own text between the fields, but not its letters (the "г" of "2002 г.").
    for (const TDateEntry::TPart& part : parts_)
        if (!part.IsField && part.Literal.contains(c) && !c.isLetterOrNumber()) return true;
    return false;
}

TDateEntry& TDateTimePicker::BeginEntry() {
    const std::vector<TDateEntry::TFieldSpan> spans = TDateEntry::FieldSpans(parts_, date());
    const int start = lineEdit()->selectionStart(), length = lineEdit()->selectionLength();
    int field = -1;
    for (size_t i = 0; i < spans.size() && length > 0; ++i)
        if (start >= spans[i].Start && start + length <= spans[i].Start + spans[i].Length) field = static_cast<int>(i);
    dateBeforeEntry_ = date();
    keysOfEntry_.clear();
    entryFromLaterField_ = field > 0;
    return entry_.emplace(parts_, dateBeforeEntry_, field, field < 0);
}

bool TDateTimePicker::RetakeAsWholeDate() {
    if (!entryFromLaterField_) return false;
    TDateEntry whole(parts_, dateBeforeEntry_, 0, true);
    for (const QChar key : keysOfEntry_) {
        if (key == u'\b')
            whole.Erase();
        else if (key.isDigit() ? !whole.TypeDigit(key.digitValue())
                               : whole.TypeSeparator() == TDateEntry::TSeparatorResult::LastFieldDone)
            return false;  // no whole date either: the keys stay with the field selected
    }
    entry_.emplace(std::move(whole));
    entryFromLaterField_ = false;
    return true;
}

bool TDateTimePicker::Takes(const QDate& date) const {
    return date.isValid() && date >= minimumDate() && date <= maximumDate();
}

void TDateTimePicker::ShowEntry() {
    if (!entry_) return;
    const TDateEntry& entry = *entry_;
    const QDate typed = entry.Date();
    setDate(Takes(typed) ? typed : dateBeforeEntry_);  // shows Qt's text of it
    setCurrentSectionIndex(entry.Field());            // for Qt's moves between the fields
    TDateEntry::TFieldSpan selected;
    if (entry.Spoiled()) {
        selected = TDateEntry::FieldSpans(parts_, date())[static_cast<size_t>(entry.Field())];
    } else {
        ShowText(entry.Text());
        selected = entry.Selection();
    }
    const QSignalBlocker quiet(lineEdit());
    if (selected.Length > 0)
        lineEdit()->setSelection(selected.Start, selected.Length);
    else
        lineEdit()->setCursorPosition(selected.Start);
}

void TDateTimePicker::FinishEntry() {
    if (!entry_) return;
    const int field = entry_->Field();
    entry_.reset();
    ShowText(textFromDateTime(dateTime()));
    SelectSection(field);
}

void TDateTimePicker::ShowText(const QString& text) {
    // Qt would read a text being typed as a date, and correct it into another one.
    const QSignalBlocker quiet(lineEdit());
    const QValidator* validator = lineEdit()->validator();
    lineEdit()->setValidator(nullptr);
    lineEdit()->setText(text);
    lineEdit()->setValidator(validator);
}

void TDateTimePicker::mousePressEvent(QMouseEvent* event) {
    FinishEntry();
    EnsureCalendar();  // a press on the arrow opens it
    QDateEdit::mousePressEvent(event);
}

void TDateTimePicker::wheelEvent(QWheelEvent* event) {
    if (!hasFocus()) {
        event->ignore();  // left to the window, which may scroll
        return;
    }
    FinishEntry();
    QDateEdit::wheelEvent(event);
}

void TDateTimePicker::focusOutEvent(QFocusEvent* event) {
    FinishEntry();
    QDateEdit::focusOutEvent(event);
}

bool TDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarPopup_) {
        if (event->type() == QEvent::Show) dateBeforeCalendar_ = date();
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->matches(QKeySequence::Cancel)) {
            // Quietly: the calendar would announce the day it returns to as a move of its own.
            const QSignalBlocker quiet(calendarWidget());
            setDate(dateBeforeCalendar_);  // the popup closes itself
        }
        return false;
    }
    if (watched == lineEdit() &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick))
        FinishEntry();
    // A click on the text selects the field under the pointer, so that typing replaces it.
    // The caret was placed by the press; a drag that selected text is left as it is.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && !lineEdit()->hasSelectedText()) {
        SelectSection(currentSectionIndex());
        return true;
    }
    return QDateEdit::eventFilter(watched, event);
}

bool TDateTimePicker::focusNextPrevChild(bool next) {
    FinishEntry();
    const int target = currentSectionIndex() + (next ? 1 : -1);
    SelectSection(target < 0 || target >= sectionCount() ? currentSectionIndex() : target);
    return true;
}

void TDateTimePicker::SelectSection(int index) {
    setCurrentSectionIndex(index);
    setSelectedSection(sectionAt(index));
}
