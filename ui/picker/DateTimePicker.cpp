#include "ui/picker/DateTimePicker.h"

#include "platform/Exceptions.h"
#include "text/PastedDate.h"
#include "ui/accessibility/AccessibilityRegistry.h"
#include "ui/picker/InputMethodOff.h"
#include "ui/picker/LunarMonthCalendar.h"
#include "ui/picker/PopupPlacement.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QScreen>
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
    std::vector<TDatePart> parts = TDateFormat(locale.dateFormat(QLocale::ShortFormat)).Parts();
    for (TDatePart& part : parts) {
        if (part.IsField && part.Field == TDateField::Year) part.Width = 4;
        if (part.IsField && part.Field == TDateField::Month && part.Width > 2) part.Width = 1;  // no month names
    }
    return TDateFormat(std::move(parts)).QtFormat();
}

TDateTimePicker::TDateTimePicker(QWidget* parent) : QDateEdit(parent) {
    setDisplayFormat(PickerDateFormat(QLocale()));
    format_ = TDateFormat(displayFormat());
    setCalendarPopup(true);
    // The wheel must not take the focus, nor change the date of a picker scrolled past.
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->installEventFilter(this);
    setAcceptDrops(true);  // Qt's spin box refuses drops on its text
    // A date has no use for composing text: no unfinished Zhuyin is drawn in the picker, and
    // what an input method commits all the same is typed as keys (event). The picker is the
    // focused object that the platform asks, for its inner edit.
    TurnInputMethodOff(this, true);
}

void TDateTimePicker::EnsureCalendar() {
    if (calendarPopup_) return;
    auto* calendar = new TLunarMonthCalendar(this);  // with the picker's font from the start
    setCalendarWidget(calendar);                     // Qt puts it in its popup window now
    calendarPopup_ = calendar->parentWidget();
    calendarPopup_->installEventFilter(this);
    MarkAsDropDown(calendarPopup_, QStringLiteral("月曆"));
}

void TDateTimePicker::PlaceCalendar() {
    const QRect anchor(mapToGlobal(QPoint(0, 0)), size());
    const QScreen* screen = QGuiApplication::screenAt(anchor.center());
    if (!screen) screen = this->screen();
    if (!screen) return;
    const QPoint place = DropDownPlace(anchor, calendarPopup_->frameGeometry().size(), screen->availableGeometry());
    if (place != calendarPopup_->frameGeometry().topLeft()) calendarPopup_->move(place);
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
    // Text that an input method commits all the same is typed character by character; what
    // it is still composing is not shown.
    if (event->type() == QEvent::InputMethod) {
        TypeCommittedText(static_cast<QInputMethodEvent*>(event)->commitString());
        event->accept();
        return true;
    }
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
    if (TypesNothing(event->key())) {  // a lone Shift or Caps Lock goes on with the date typed
        event->ignore();
        return;
    }
    if (TypeKey(*event)) {
        event->accept();
        return;
    }
    FinishEntry();
    if (event->matches(QKeySequence::Paste)) {  // Ctrl+V, Shift+Insert
        TakePastedText(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
        event->accept();
        return;
    }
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
        Type(TDateKey::Erase());
        return true;
    }
    if (event.text().size() != 1) return false;
    const QChar c = event.text().front();
    const std::optional<TDateKey> key = DateKeyOf(format_, c);
    if (key) Type(*key);
    return key || c.isPrint();  // any other character is refused
}

void TDateTimePicker::TypeCommittedText(const QString& text) {
    for (const QChar c : text)
        if (const std::optional<TDateKey> key = DateKeyOf(format_, c)) Type(*key);
}

void TDateTimePicker::Type(TDateKey key) {
    TDateEntry& entry = entry_ ? *entry_ : BeginEntry();
    const TDateEntry::TResult result = entry.Type(key);
    if (!entry.Begun())
        entry_.reset();  // the key changed nothing
    else if (result == TDateEntry::TResult::Finished)
        FinishEntry();
    else
        ShowEntry();
}

TDateEntry& TDateTimePicker::BeginEntry() {
    const TFieldSpan selected{lineEdit()->selectionStart(), lineEdit()->selectionLength()};
    return entry_.emplace(format_, date(), selected, Range());
}

TDateRange TDateTimePicker::Range() const { return {minimumDate(), maximumDate()}; }

void TDateTimePicker::TakePastedText(const QString& text) {
    FinishEntry();
    const TPastedDate pasted = ReadPastedDate(text, format_, Range());
    if (!pasted.Date.isValid()) {
        if (!text.trimmed().isEmpty()) emit PasteRefused(pasted.Message);
        return;
    }
    setDate(pasted.Date);
    SelectSection(currentSectionIndex());
    if (!pasted.Note.isEmpty()) emit PasteNoted(pasted.Note);
}

void TDateTimePicker::ShowEntry() {
    if (!entry_) return;
    const TDateEntry& entry = *entry_;
    setDate(entry.Date());                  // shows Qt's text of it
    setCurrentSectionIndex(entry.Field());  // for Qt's moves between the fields
    ShowText(entry.Text());
    const TFieldSpan selected = entry.Selection();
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

void TDateTimePicker::dragEnterEvent(QDragEnterEvent* event) {
    // Only a text that writes a date may be dropped: the pointer shows it.
    if (event->mimeData()->hasText() && PastedDate(event->mimeData()->text(), format_, Range()).isValid())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TDateTimePicker::dropEvent(QDropEvent* event) {
    TakePastedText(event->mimeData()->text());
    event->acceptProposedAction();
}

bool TDateTimePicker::eventFilter(QObject* watched, QEvent* event) {
    if (watched == calendarPopup_) {
        if (event->type() == QEvent::Show) dateBeforeCalendar_ = date();
        // Qt places the popup by its size hint, which can be less than the size it takes, and
        // may leave its last week below the screen's edge: placed again by its own size.
        if (event->type() == QEvent::Show || (event->type() == QEvent::Resize && calendarPopup_->isVisible()))
            PlaceCalendar();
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
    // The middle button pastes the primary selection, where the platform has one.
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
        QGuiApplication::clipboard()->supportsSelection()) {
        TakePastedText(QGuiApplication::clipboard()->text(QClipboard::Selection));
        return true;
    }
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
