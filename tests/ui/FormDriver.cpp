/*
 * Turns a user's actions into Qt Test events on a live TForm1 and reads back what it shows.
 * StateOf takes the snapshot that tests compare, and ClickAndCloseMessageBox takes one more while
 * the box is open. That function starts a timer before it clicks, because the click does not
 * return while a box runs its own event loop.
 */
#include "FormDriver.h"

#include "ui/picker/DateTimePicker.h"
#include "ui/window/Unit1.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kMessageBoxDeadlineMs = 5000;

}  // namespace

// The values go in by position, so their order has to be that of FormState's members; two strings
// swapped would still compile.
FormState StateOf(const TForm1& form) {
    return {form.edLunarYear->text(),  form.edLunarMonth->text(),      form.edLunarDay->text(),
            form.lblYearName->text(),  form.lblMonthName->text(),      form.lblDayName->text(),
            form.lblHoroscope->text(), form.chkLeapMonth->isChecked(), form.DateTimePicker1->DateTime()};
}

char* toString(const FormState& s) {
    // One arg call fills %1 to %7 in a single pass, so a %2 typed into an edit is not filled in
    // its turn. Ten decimals of a day, about 9 microseconds, let two times on one day print
    // differently.
    const QString text = QStringLiteral("edits [%1|%2|%3] names [%4|%5|%6|%7] leap %8 picker %9")
                             .arg(s.Year, s.Month, s.Day, s.YearName, s.MonthName, s.DayName, s.Horoscope)
                             .arg(s.LeapMonth)
                             .arg(s.PickerValue, 0, 'f', 10);
    // Qt Test frees the text with delete[], which matches the new[] in qstrdup.
    return qstrdup(text.toUtf8().constData());
}

SeenMessageBox ClickAndCloseMessageBox(QAbstractButton* button) {
    SeenMessageBox seen;
    auto* form = qobject_cast<TForm1*>(button->window());
    QElapsedTimer clock;
    clock.start();
    QTimer poll;
    poll.setInterval(10);
    // Runs inside the box's event loop, while mouseClick below is still waiting. The locals can be
    // captured by reference because poll ends with this function.
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        auto* box = qobject_cast<QMessageBox*>(modal);
        if (box && box->isVisible()) {
            seen.Shown = true;
            seen.Title = box->windowTitle();
            seen.Text = box->text();
            if (auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
                // Qt reads a label that shows markup as the text that the markup gives.
                if (QAccessibleInterface* read = QAccessible::queryAccessibleInterface(label))
                    seen.ReadText = read->text(QAccessible::Name);
                seen.TextFont = label->font();
            }
            seen.Icon = box->icon();
            seen.ButtonCount = static_cast<int>(box->buttons().size());
            seen.HasOkButton = box->button(QMessageBox::Ok) != nullptr;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(box);
            seen.AccessibleAsAlert = accessible && accessible->role() == QAccessible::AlertMessage;
            const QRect screen = box->screen()->availableGeometry();
            if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                seen.OkText = ok->text();
                seen.OkButtonOnScreen =
                    ok->isVisible() && screen.contains(QRect(ok->mapToGlobal(QPoint(0, 0)), ok->size()));
            }
            seen.BoxOnScreen = screen.contains(box->frameGeometry());
            seen.DetailedText = box->detailedText();
            // Read before the box closes, so that it holds what the window showed behind the
            // message.
            if (form) seen.WindowBehind = StateOf(*form);
            QTest::keyClick(box, Qt::Key_Escape);  // the only button, OK, is also the escape button
            if (box->isVisible()) box->reject();
            poll.stop();
        } else if (clock.elapsed() > kMessageBoxDeadlineMs) {
            // No visible message box came before the deadline. Another modal window is closed so
            // that the click can return, and qFail records the failure without leaving the
            // function.
            poll.stop();
            if (modal) modal->close();
            QTest::qFail("a modal window stayed open past the deadline", __FILE__, __LINE__);
        }
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    // When the click opens no box, it comes back by itself and Shown is still false.
    poll.stop();
    return seen;
}

void TypeInto(QLineEdit* edit, const QString& text) {
    edit->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Delete);
    bool latin1 = true;
    // One character from 0x100 up sends the whole text through the input method, its digits
    // included. An empty text stays with the keys and types nothing, which leaves the edit
    // cleared.
    for (QChar c : text) latin1 = latin1 && c.unicode() < 0x100;
    if (latin1) {
        QTest::keyClicks(edit, text);
    } else {
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }
}

// A click flips the leap month box, so it is made only when the present state differs from the one
// wanted.
void EnterLunarDate(TForm1& form, const QString& year, const QString& month, const QString& day, bool leapMonth) {
    TypeInto(form.edLunarYear, year);
    TypeInto(form.edLunarMonth, month);
    TypeInto(form.edLunarDay, day);
    // On the box itself: the middle of the control may lie right of its text.
    if (form.chkLeapMonth->isChecked() != leapMonth)
        QTest::mouseClick(form.chkLeapMonth, Qt::LeftButton, {}, QPoint(8, form.chkLeapMonth->height() / 2));
}

QString FocusedControl() {
    // The picker's inner edit has a name of Qt's own, starting with qt_, so the walk goes on up to
    // the picker.
    for (QWidget* w = QApplication::focusWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_"))) return w->objectName();
    return {};
}

QDate PickerDate(const TForm1& form) { return DateTimeToQDate(form.DateTimePicker1->DateTime()); }

QWidget* PickerTextEdit(TDateTimePicker* picker) { return picker->findChild<QLineEdit*>(); }

QPoint PickerFieldCenter(TDateTimePicker* picker, QDateTimeEdit::Section section) {
    auto* edit = picker->findChild<QLineEdit*>();
    // The fields are the runs of digits of the shown text, in the order of the sections.
    const QString text = edit->text();
    // A section's place among the shown ones is also the number of its run of digits, which holds
    // only while every field is shown in digits. In 2002/9/10 the month is field 1: run 0 spans 0
    // to 4, run 1 spans 5 to 6, and x is the width of "2002/" plus half that of "9", from the
    // text's left edge.
    int field = 0;
    while (field < picker->sectionCount() && picker->sectionAt(field) != section) ++field;
    qsizetype start = 0, end = 0;
    for (int run = 0; run <= field; ++run) {
        start = end;
        while (start < text.size() && !text[start].isDigit()) ++start;
        end = start;
        while (end < text.size() && text[end].isDigit()) ++end;
    }
    const QFontMetrics metrics(edit->font());
    const int left = edit->contentsRect().left() + edit->textMargins().left() + 2;  // QLineEdit's own margin
    const int x = left + metrics.horizontalAdvance(text.left(start)) +
                  metrics.horizontalAdvance(text.mid(start, end - start)) / 2;
    return {x, edit->height() / 2};
}
