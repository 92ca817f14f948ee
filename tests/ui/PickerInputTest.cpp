// The picker under the keyboard and the mouse, through Qt's event dispatch, in the window
// and in the locales its users have: typing a date as shown, clicking into a field, the
// month calendar by keyboard, the wheel, and where the keyboard focus goes.
#include "FormDriver.h"
#include "FormFixture.h"

#include "ui/picker/DateTimePicker.h"
#include "ui/window/Unit1.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QClipboard>
#include <QHash>
#include <QInputMethodEvent>
#include <QInputMethodQueryEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

#include <cstdint>
#include <utility>

namespace {

// Each character as a key press through the event dispatch; a character beyond Latin-1 as
// a key that only carries its text, as a keyboard layout of its script gives it.
void Type(const QString& keys) {
    for (const QChar c : keys) {
        if (c.unicode() < 0x80)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, QString(c), {});
    }
}

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QWidget* CalendarPopup(TDateTimePicker* picker) {
    auto* calendar = picker->findChild<QCalendarWidget*>();
    return calendar ? calendar->window() : nullptr;
}

// The ways a person selects in the picker before typing a whole date.
enum class Selecting : std::uint8_t {
    FirstField,
    SecondField,
    LastField,
    Nothing,
    CtrlA,
    TripleClick,
    EndShiftHome,
    HomeShiftEnd,
    Drag,
    CtrlABackspace
};

constexpr struct {
    Selecting way;
    const char* name;
} kSelectings[] = {
    {Selecting::FirstField, "first field"},
    {Selecting::SecondField, "second field (Ctrl+Right)"},
    {Selecting::LastField, "last field (Ctrl+Right twice)"},
    {Selecting::Nothing, "nothing (End)"},
    {Selecting::CtrlA, "Ctrl+A"},
    {Selecting::TripleClick, "triple click"},
    {Selecting::EndShiftHome, "End, Shift+Home"},
    {Selecting::HomeShiftEnd, "Home, Shift+End"},
    {Selecting::Drag, "drag"},
    {Selecting::CtrlABackspace, "Ctrl+A, Backspace"},
};

// Selects in the picker's text as a person does, with keys and the mouse.
void Select(TDateTimePicker* picker, Selecting way) {
    QWidget* edit = PickerTextEdit(picker);
    const QPoint left(3, edit->height() / 2), right(edit->width() - 3, edit->height() / 2);
    switch (way) {
        case Selecting::FirstField:
            break;  // as the window opens
        case Selecting::SecondField:
            Press(Qt::Key_Right, Qt::ControlModifier);
            break;
        case Selecting::LastField:
            Press(Qt::Key_Right, Qt::ControlModifier);
            Press(Qt::Key_Right, Qt::ControlModifier);
            break;
        case Selecting::Nothing:
            Press(Qt::Key_End);
            break;
        case Selecting::CtrlA:
            Press(Qt::Key_A, Qt::ControlModifier);
            break;
        case Selecting::TripleClick: {
            const QPoint middle = edit->rect().center();
            QTest::mouseDClick(edit, Qt::LeftButton, {}, middle);
            QTest::mouseClick(edit, Qt::LeftButton, {}, middle);
            break;
        }
        case Selecting::EndShiftHome:
            Press(Qt::Key_End);
            Press(Qt::Key_Home, Qt::ShiftModifier);
            break;
        case Selecting::HomeShiftEnd:
            Press(Qt::Key_Home);
            Press(Qt::Key_End, Qt::ShiftModifier);
            break;
        case Selecting::Drag:
            QTest::mousePress(edit, Qt::LeftButton, {}, left);
            QTest::mouseMove(edit, edit->rect().center());
            QTest::mouseMove(edit, right);
            QTest::mouseRelease(edit, Qt::LeftButton, {}, right);
            break;
        case Selecting::CtrlABackspace:
            Press(Qt::Key_A, Qt::ControlModifier);
            Press(Qt::Key_Backspace);
            break;
    }
}

// The ways a person pastes a text into the picker.
enum class Pasting : std::uint8_t { CtrlV, ShiftInsert, MiddleButton, Drop };

constexpr struct {
    Pasting way;
    const char* name;
} kPastings[] = {
    {Pasting::CtrlV, "Ctrl+V"},
    {Pasting::ShiftInsert, "Shift+Insert"},
    {Pasting::MiddleButton, "middle button"},
    {Pasting::Drop, "drop"},
};

// Pastes `text` into the picker as a person does: from the clipboard by keys, from the
// primary selection by the middle button, or by dragging it over the picker and dropping it
// there, where the window finds the widget under the pointer that takes drops. The other of
// the clipboard and the primary selection holds another date meanwhile, where the platform
// has a primary selection. Whether the picker took the drag: for the other ways, true.
bool Paste(TDateTimePicker* picker, Pasting way, const QString& text) {
    QClipboard* clipboard = QGuiApplication::clipboard();
    const QString otherDate = QStringLiteral("1999-01-01");
    if (clipboard->supportsSelection()) clipboard->setText(otherDate, QClipboard::Selection);
    switch (way) {
        case Pasting::CtrlV:
            clipboard->setText(text);
            Press(Qt::Key_V, Qt::ControlModifier);
            return true;
        case Pasting::ShiftInsert:
            clipboard->setText(text);
            Press(Qt::Key_Insert, Qt::ShiftModifier);
            return true;
        case Pasting::MiddleButton: {
            clipboard->setText(otherDate);
            clipboard->setText(text, QClipboard::Selection);
            QWidget* edit = PickerTextEdit(picker);
            QTest::mouseClick(edit, Qt::MiddleButton, {}, edit->rect().center());
            return true;
        }
        case Pasting::Drop: {
            QMimeData data;
            data.setText(text);
            QWidget* window = picker->window();
            const QPoint at = picker->mapTo(window, picker->rect().center());
            QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window->windowHandle(), &enter);
            if (!enter.isAccepted()) {
                QDragLeaveEvent leave;
                QApplication::sendEvent(window->windowHandle(), &leave);
                return false;
            }
            QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(window->windowHandle(), &drop);
            return true;
        }
    }
    return false;
}

// The numbers of a text, in their order: {2002, 9, 10} for "2002/09/10".
QList<int> Numbers(const QString& text) {
    QList<int> numbers;
    static const QRegularExpression digits(QStringLiteral("[0-9]+"));
    for (auto match = digits.globalMatch(text); match.hasNext();) numbers << match.next().captured().toInt();
    return numbers;
}

// The keys that type `date` in the order of a display format, numbers without leading
// zeros; between the fields the format's own text, or `separator` where one is given.
QString KeysFor(const QString& format, const QDate& date, const QString& separator) {
    QString keys;
    bool fieldSeen = false;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        qsizetype run = 1;
        while (i + run < format.size() && format[i + run] == c) ++run;
        if (c == u'y' || c == u'M' || c == u'd') {
            if (fieldSeen && !separator.isEmpty()) keys += separator;
            keys += QString::number(c == u'y' ? date.year() : c == u'M' ? date.month() : date.day());
            fieldSeen = true;
        } else if (separator.isEmpty() && c != u'\'') {
            keys += format.mid(i, run);
        }
        i += run;
    }
    return keys;
}

}  // namespace

class PickerInputTest : public QObject {
    Q_OBJECT

    FormFixture form;
    TDateTimePicker* picker = nullptr;

    void ShowForm(const QLocale& locale) {
        QVERIFY(form.Open(locale));
        picker = form->DateTimePicker1;
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
    }

private slots:
    void init() { ShowForm(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)); }

    void cleanup() { form.Close(); }

    // The picker shows the locale's order with a four-digit year and the month as a number,
    // and a date typed as the picker shows it is the date set, whatever the locale's text
    // between the fields (Qt's versions differ there: blanks, quoted letters).
    void format_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("order");
        QTest::newRow("zh_TW") << "zh_TW"
                               << "ymd";
        QTest::newRow("en_US, two-digit year") << "en_US"
                                               << "mdy";
        QTest::newRow("C, month name") << "C"
                                       << "dmy";
        QTest::newRow("de_DE") << "de_DE"
                               << "dmy";
        QTest::newRow("ko_KR, separators of two characters") << "ko_KR"
                                                             << "ymd";
        QTest::newRow("bg_BG, quoted text") << "bg_BG"
                                            << "dmy";
    }

    void format() {
        QFETCH(QString, locale);
        QFETCH(QString, order);
        const QString format = PickerDateFormat(QLocale(locale));
        ShowForm(QLocale(locale));
        QCOMPARE(picker->displayFormat(), format);
        const QRegularExpression numberOrLetter(QStringLiteral("[0-9]+|[^\\W\\d_]+"));
        QStringList parts;
        for (auto match = numberOrLetter.globalMatch(picker->text()); match.hasNext();)
            parts << match.next().captured();
        const QHash<QChar, QString> start{
            {u'y', QStringLiteral("2002")}, {u'm', QStringLiteral("9")}, {u'd', QStringLiteral("10")}};
        QStringList numbers;
        for (const QString& part : parts)
            if (part.front().isDigit()) numbers << QString::number(part.toInt());
        QCOMPARE(numbers, (QStringList{start[order[0]], start[order[1]], start[order[2]]}));
        const QDate other(1999, 12, 31);
        const QString typed = QLocale(locale).toString(other, format);
        Press(Qt::Key_A, Qt::ControlModifier);
        Type(typed);
        QCOMPARE(picker->date(), other);
        Press(Qt::Key_Tab);
        QCOMPARE(picker->text(), typed);
    }

    // The typing rule's fields are Qt's sections of the picker, in the same order and at the
    // same places of the text: a field selected by the rule is the section Qt moves in.
    void fieldsAreSections_data() { format_data(); }

    void fieldsAreSections() {
        QFETCH(QString, locale);
        ShowForm(QLocale(locale));
        const TDateFormat format(picker->displayFormat());
        QCOMPARE(format.FieldCount(), picker->sectionCount());
        const std::vector<TFieldSpan> spans = format.FieldSpans(picker->date());
        const QHash<TDateField, QDateTimeEdit::Section> sections{{TDateField::Year, QDateTimeEdit::YearSection},
                                                                 {TDateField::Month, QDateTimeEdit::MonthSection},
                                                                 {TDateField::Day, QDateTimeEdit::DaySection}};
        auto* edit = static_cast<QLineEdit*>(PickerTextEdit(picker));
        for (int field = 0; field < format.FieldCount(); ++field) {
            QCOMPARE(picker->sectionAt(field), sections[format.FieldPart(field).Field]);
            picker->setSelectedSection(picker->sectionAt(field));
            const TFieldSpan span = spans[static_cast<size_t>(field)];
            QCOMPARE(edit->selectionStart(), span.Start);
            QCOMPARE(edit->selectionLength(), span.Length);
        }
    }

    // Typed right after the window opens, with the picker's first field selected.
    void typedDate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        const QString zh = QStringLiteral("zh_TW"), us = QStringLiteral("en_US"), c = QStringLiteral("C");
        QTest::newRow("zh_TW, as shown") << zh << "2001/6/21" << QDate(2001, 6, 21);
        QTest::newRow("zh_TW, leading zeros") << zh << "2001/06/01" << QDate(2001, 6, 1);
        QTest::newRow("zh_TW, fields not full") << zh << "1999/1/2" << QDate(1999, 1, 2);
        QTest::newRow("zh_TW, first day") << zh << "1912/1/1" << QDate(1912, 1, 1);
        QTest::newRow("zh_TW, no separators") << zh << "20011231" << QDate(2001, 12, 31);
        // No second digit can follow a month of 6, so the next digit goes to the day.
        QTest::newRow("zh_TW, a digit erased") << zh << "2001/7\b6/21" << QDate(2001, 6, 21);
        QTest::newRow("zh_TW, erased back into the year") << zh << "2001/\b2/6/21" << QDate(2002, 6, 21);
        QTest::newRow("zh_TW, no separators, one-digit month") << zh << "2001621" << QDate(2001, 6, 21);
        QTest::newRow("en_US, as shown") << us << "6/21/2001" << QDate(2001, 6, 21);
        QTest::newRow("en_US, a year of the 1900s") << us << "1/2/1950" << QDate(1950, 1, 2);
        QTest::newRow("en_US, leading zeros") << us << "06/01/1912" << QDate(1912, 6, 1);
        QTest::newRow("C, blanks between") << c << "21 6 2001" << QDate(2001, 6, 21);
        QTest::newRow("C, fields not full") << c << "1 1 1912" << QDate(1912, 1, 1);
        QTest::newRow("ko_KR, separators of two characters") << "ko_KR"
                                                             << "2001. 6. 21." << QDate(2001, 6, 21);
    }

    void typedDate() {
        QFETCH(QString, locale);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        ShowForm(QLocale(locale));
        Type(keys);
        QCOMPARE(picker->date(), date);
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
        QCOMPARE(form->edLunarYear->text(), QString());
        // The date is what the next conversion reads.
        Press(Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(FocusedControl(), QStringLiteral("btnToLunar"));
        Press(Qt::Key_Space);
        QVERIFY(!form->edLunarYear->text().isEmpty());
    }

    // A whole date typed in the order shown sets that date, however the text was selected
    // and whichever of the separators a person may type goes between the fields.
    void typedDateHoweverSelected_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("selecting");
        QTest::addColumn<QString>("separator");  // empty: the locale's own text between the fields
        QTest::addColumn<QDate>("date");
        // A leap day, the first day of the years converted, their last, a one-digit day.
        const QDate dates[] = {{2000, 2, 29}, {1912, 1, 1}, {2011, 12, 31}, {2001, 11, 2}};
        for (const char* locale : {"zh_TW", "en_US", "de_DE", "ja_JP", "ko_KR", "C"})
            for (const auto& selecting : kSelectings)
                for (const char* separator : {"", "/", "-", ".", " "})
                    for (const QDate& date : dates)
                        QTest::addRow("%s, %s, '%s', %s", locale, selecting.name, separator,
                                      qPrintable(date.toString(Qt::ISODate)))
                            << locale << int(selecting.way) << separator << date;
    }

    void typedDateHoweverSelected() {
        QFETCH(QString, locale);
        QFETCH(int, selecting);
        QFETCH(QString, separator);
        QFETCH(QDate, date);
        ShowForm(QLocale(locale));
        Select(picker, Selecting(selecting));
        Type(KeysFor(picker->displayFormat(), date, separator));
        QCOMPARE(picker->date(), date);
        const QString format = picker->displayFormat();
        QCOMPARE(Numbers(picker->text()), Numbers(QLocale(locale).toString(date, format)));
        Press(Qt::Key_Tab);  // leaving the picker keeps the date
        QCOMPARE(FocusedControl(), QStringLiteral("edLunarYear"));
        QCOMPARE(picker->date(), date);
        QCOMPARE(picker->text(), QLocale(locale).toString(date, picker->displayFormat()));
    }

    // A key that types nothing, tapped between digits (a Zhuyin user's Shift to English, a
    // Caps Lock, a Ctrl reached for too early), changes nothing: the date typed is the date taken.
    void keysThatTypeNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");  // as the key's own press reports them
        const std::pair<const char*, std::pair<Qt::Key, Qt::KeyboardModifiers>> keys[] = {
            {"Shift", {Qt::Key_Shift, Qt::ShiftModifier}},
            {"Ctrl", {Qt::Key_Control, Qt::ControlModifier}},
            {"Alt", {Qt::Key_Alt, Qt::AltModifier}},
            {"AltGr", {Qt::Key_AltGr, Qt::GroupSwitchModifier}},
            {"Super", {Qt::Key_Super_L, Qt::MetaModifier}},
            {"Meta", {Qt::Key_Meta, Qt::MetaModifier}},
            {"Caps Lock", {Qt::Key_CapsLock, Qt::NoModifier}},
            {"Num Lock", {Qt::Key_NumLock, Qt::KeypadModifier}},
            {"Scroll Lock", {Qt::Key_ScrollLock, Qt::NoModifier}},
        };
        for (const auto& [name, key] : keys) {
            QTest::addRow("%s", name) << int(key.first) << int(key.second);
            QTest::addRow("%s, no modifier reported", name) << int(key.first) << int(Qt::NoModifier);
        }
    }

    void keysThatTypeNothing() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Select(picker, Selecting::CtrlA);
        Type(QStringLiteral("2001/6/2"));
        QTest::sendKeyEvent(QTest::Click, picker, Qt::Key(key), QString(), Qt::KeyboardModifiers(modifiers));
        Type(QStringLiteral("1"));
        QCOMPARE(picker->date(), QDate(2001, 6, 21));
        QCOMPARE(picker->text(), QStringLiteral("2001/6/21"));
    }

    // With one field selected, what is typed replaces that field and goes on to the fields
    // after it; the date held gives the fields before it.
    void typedFromAField_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("selecting");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        const int second = int(Selecting::SecondField), last = int(Selecting::LastField);
        QTest::newRow("zh_TW, the day") << "zh_TW" << last << "25" << QDate(2002, 9, 25);
        QTest::newRow("zh_TW, the day ended by a separator") << "zh_TW" << last << "5/" << QDate(2002, 9, 5);
        QTest::newRow("zh_TW, month and day") << "zh_TW" << second << "6/21" << QDate(2002, 6, 21);
        QTest::newRow("zh_TW, month and day, a separator after") << "zh_TW" << second << "6/21/" << QDate(2002, 6, 21);
        QTest::newRow("en_US, the day") << "en_US" << second << "25" << QDate(2002, 9, 25);
        QTest::newRow("en_US, day and year") << "en_US" << second << "5/1999" << QDate(1999, 9, 5);
        QTest::newRow("de_DE, month and year") << "de_DE" << second << "2.2000" << QDate(2000, 2, 10);
    }

    void typedFromAField() {
        QFETCH(QString, locale);
        QFETCH(int, selecting);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        ShowForm(QLocale(locale));
        Select(picker, Selecting(selecting));
        Type(keys);
        Press(Qt::Key_Tab);
        QCOMPARE(picker->date(), date);
    }

    // Keys that do not make a date leave the date that the picker held before the typing;
    // characters that are neither digits nor separators are refused and skipped.
    void keysThatMakeNoDate_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("selecting");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("shown");  // before the picker is left: what was typed, or
                                             // after a digit that no date can follow, the date held
        QTest::addColumn<QDate>("date");     // once the picker is left
        const QDate held(2002, 9, 10);
        const int all = int(Selecting::CtrlA), first = int(Selecting::FirstField);
        const QString zh = QStringLiteral("zh_TW");
        QTest::newRow("zh_TW, month 13") << zh << all << "2001/13/5"
                                         << "2002/9/10" << held;
        QTest::newRow("zh_TW, 30 February") << zh << all << "2001/2/30"
                                            << "2001/2/30" << held;
        QTest::newRow("zh_TW, before the picker's range") << zh << all << "1700/1/1"
                                                          << "1700/1/1" << held;
        QTest::newRow("zh_TW, a digit past the day") << zh << first << "2001/6/211"
                                                     << "2002/9/10" << held;
        QTest::newRow("zh_TW, year and month only") << zh << all << "1999/12"
                                                    << "1999/12/" << held;
        QTest::newRow("zh_TW, whole text erased") << zh << int(Selecting::CtrlABackspace) << ""
                                                  << "" << held;
        QTest::newRow("zh_TW, letters skipped") << zh << all << "2001x/6a/21"
                                                << "2001/6/21" << QDate(2001, 6, 21);
        QTest::newRow("zh_TW, a comma skipped") << zh << all << "2001,/6/21"
                                                << "2001/6/21" << QDate(2001, 6, 21);
        QTest::newRow("en_US, day 32") << "en_US" << all << "12/32/1999"
                                       << "9/10/2002" << held;
        QTest::newRow("de_DE, 31 September") << "de_DE" << first << "31.09.2002"
                                             << "31.09.2002" << held;
        QTest::newRow("de_DE, day 31 with September held") << "de_DE" << first << "31"
                                                           << "31.09.2002" << held;
    }

    void keysThatMakeNoDate() {
        QFETCH(QString, locale);
        QFETCH(int, selecting);
        QFETCH(QString, keys);
        QFETCH(QString, shown);
        QFETCH(QDate, date);
        ShowForm(QLocale(locale));
        Select(picker, Selecting(selecting));
        Type(keys);
        QCOMPARE(picker->text(), shown);
        Press(Qt::Key_Tab);
        QCOMPARE(picker->date(), date);
        QCOMPARE(picker->text(), QLocale(locale).toString(date, picker->displayFormat()));
    }

    // After a digit typed into the last field, Ctrl+Right or a separator selects that field
    // again, so that the next digit replaces it: the field reached by a click, or by typing.
    void lastFieldSelectedAgain_data() {
        QTest::addColumn<QString>("reaching");  // typed from the first field; empty: a click on it
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        for (const char* reaching : {"", "2002/9/", "2002-9-", "2002 09 "}) {
            const QString how =
                *reaching ? QStringLiteral("after '%1'").arg(QLatin1String(reaching)) : QStringLiteral("clicked");
            QTest::addRow("%s, Ctrl+Right", qPrintable(how))
                << reaching << int(Qt::Key_Right) << int(Qt::ControlModifier);
            QTest::addRow("%s, slash", qPrintable(how)) << reaching << int(Qt::Key_Slash) << int(Qt::NoModifier);
            QTest::addRow("%s, dash", qPrintable(how)) << reaching << int(Qt::Key_Minus) << int(Qt::NoModifier);
        }
    }

    void lastFieldSelectedAgain() {
        QFETCH(QString, reaching);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        if (reaching.isEmpty())
            QTest::mouseClick(PickerTextEdit(picker), Qt::LeftButton, {},
                              PickerFieldCenter(picker, QDateTimeEdit::DaySection));
        Type(reaching + QStringLiteral("1"));
        Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        Type(QStringLiteral("5"));
        QCOMPARE(picker->date(), QDate(2002, 9, 5));
        QCOMPARE(picker->text(), QStringLiteral("2002/9/5"));
    }

    // Backspace erases the last digit typed, back across the fields, or the field clicked.
    void erasing_data() {
        QTest::addColumn<bool>("dayClicked");  // else all selected by Ctrl+A
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        QTest::newRow("the last digit of a whole date") << false << "2001/6/21\b5" << QDate(2001, 6, 25);
        QTest::newRow("the day clicked, erased twice") << true << "\b\b5" << QDate(2002, 9, 5);
        QTest::newRow("a digit of a year begun") << false << "20\b001/6/21" << QDate(2001, 6, 21);
    }

    void erasing() {
        QFETCH(bool, dayClicked);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        if (dayClicked)
            QTest::mouseClick(PickerTextEdit(picker), Qt::LeftButton, {},
                              PickerFieldCenter(picker, QDateTimeEdit::DaySection));
        else
            Press(Qt::Key_A, Qt::ControlModifier);
        Type(keys);
        QCOMPARE(picker->date(), date);
        Press(Qt::Key_Tab);
        QCOMPARE(picker->date(), date);
        QCOMPARE(picker->text(), QLocale().toString(date, picker->displayFormat()));
    }

    // A pasted or dropped text that writes a date sets it, over whatever was selected, and the
    // picker tells of the change; any other text leaves the date held.
    void pasted_data() {
        QTest::addColumn<int>("pasting");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        const QDate held(2002, 9, 10);
        for (const auto& pasting : kPastings) {
            const auto row = [&](const char* what) { return &QTest::addRow("%s, %s", pasting.name, what); };
            *row("ISO 8601") << int(pasting.way) << "2001-06-21" << QDate(2001, 6, 21);
            *row("as shown, a line break after") << int(pasting.way) << "1999/12/31\n" << QDate(1999, 12, 31);
            *row("ROC year") << int(pasting.way) << "民國90年6月21日" << QDate(2001, 6, 21);
            *row("大寫, a register's") << int(pasting.way) << "大正拾貳年玖月壹日" << QDate(1923, 9, 1);
            *row("a word after it") << int(pasting.way) << "民國五十年三月五日生" << QDate(1961, 3, 5);
            *row("30 February") << int(pasting.way) << "2001-02-30" << held;
            *row("words") << int(pasting.way) << "next Tuesday" << held;
            *row("before the picker's range") << int(pasting.way) << "1700-01-01" << held;
        }
    }

    void pasted() {
        QFETCH(int, pasting);
        QFETCH(QString, text);
        QFETCH(QDate, date);
        const auto way = Pasting(pasting);
        if (way == Pasting::MiddleButton && !QGuiApplication::clipboard()->supportsSelection())
            QSKIP("this platform has no primary selection");
        const QDate held = picker->date();
        const QSignalSpy changes(picker, &QDateTimeEdit::dateChanged);
        Press(Qt::Key_A, Qt::ControlModifier);
        const bool dragTaken = Paste(picker, way, text);
        QCOMPARE(dragTaken, way != Pasting::Drop || date != held);
        QCOMPARE(picker->date(), date);
        QCOMPARE(changes.count(), date != held ? 1 : 0);
        QCOMPARE(picker->text(), QLocale().toString(date, picker->displayFormat()));
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
        Press(Qt::Key_Tab);
        QCOMPARE(picker->date(), date);
    }

    // The input method is off for the picker and the lunar date's edits: the platform asks the
    // focused object, and a Chinese input method's mode then does not change what the number
    // keys type there.
    void inputMethodOff() {
        for (QWidget* widget : {static_cast<QWidget*>(picker), static_cast<QWidget*>(form->edLunarYear),
                                static_cast<QWidget*>(form->edLunarMonth), static_cast<QWidget*>(form->edLunarDay)}) {
            widget->setFocus(Qt::TabFocusReason);
            QObject* focused = QGuiApplication::focusObject();
            QInputMethodQueryEvent query(Qt::ImEnabled);
            QApplication::sendEvent(focused, &query);
            QVERIFY2(!query.value(Qt::ImEnabled).toBool(), qPrintable(widget->objectName()));
        }
    }

    // Text that an input method commits all the same is typed as keys, over what is selected:
    // one commit for each key (its English mode), full-width (its full-width mode), or a
    // whole date at once. The picker shows after each commit what those keys would show, and
    // never what the input method composes.
    void committedText_data() {
        QTest::addColumn<int>("selecting");
        QTest::addColumn<QStringList>("commits");  // each a commit, "(x)" a text being composed
        QTest::addColumn<QStringList>("shown");    // the picker's text after each
        QTest::addColumn<QDate>("date");
        const QDate held(2002, 9, 10);
        const QString start = QStringLiteral("2002/9/10");
        const QStringList june21{"2", "0", "0", "1", "/", "6", "/", "2", "1"};
        const QStringList fullWidth{"１", "９", "９", "９", "／", "１", "２", "／", "３", "１"};
        QTest::newRow("a commit a key, all selected")
            << int(Selecting::CtrlA) << june21
            << QStringList{"2", "20", "200", "2001/", "2001/", "2001/6/", "2001/6/", "2001/6/2", "2001/6/21"}
            << QDate(2001, 6, 21);
        QTest::newRow("a commit a key, the year selected")
            << int(Selecting::FirstField) << june21
            << QStringList{"2/9/10",    "20/9/10",   "200/9/10", "2001/9/10", "2001/9/10",
                           "2001/6/10", "2001/6/10", "2001/6/2", "2001/6/21"}
            << QDate(2001, 6, 21);
        QTest::newRow("a commit a key, the day selected") << int(Selecting::LastField) << QStringList{"2", "5"}
                                                          << QStringList{"2002/9/2", "2002/9/25"} << QDate(2002, 9, 25);
        QTest::newRow("full-width, all selected")
            << int(Selecting::CtrlA) << fullWidth
            << QStringList{"1",      "19",       "199",      "1999/",     "1999/",
                           "1999/1", "1999/12/", "1999/12/", "1999/12/3", "1999/12/31"}
            << QDate(1999, 12, 31);
        QTest::newRow("full-width, the year selected")
            << int(Selecting::FirstField) << fullWidth
            << QStringList{"1/9/10",    "19/9/10",    "199/9/10",   "1999/9/10", "1999/9/10",
                           "1999/1/10", "1999/12/10", "1999/12/10", "1999/12/3", "1999/12/31"}
            << QDate(1999, 12, 31);
        QTest::newRow("a whole date at once") << int(Selecting::CtrlA) << QStringList{"２００１－６－２１"}
                                              << QStringList{"2001/6/21"} << QDate(2001, 6, 21);
        QTest::newRow("Zhuyin composed, then committed")
            << int(Selecting::CtrlA) << QStringList{"(ㄅ)", "(ㄅㄥ)", "甭"} << QStringList{start, start, start} << held;
        QTest::newRow("composed and given up")
            << int(Selecting::CtrlA) << QStringList{"(ㄅ)", "()"} << QStringList{start, start} << held;
        // Shown as typed until the picker is left, which keeps the date it had.
        QTest::newRow("a date before the range")
            << int(Selecting::CtrlA) << QStringList{"1700/1/1"} << QStringList{"1700/1/1"} << held;
    }

    void committedText() {
        QFETCH(int, selecting);
        QFETCH(QStringList, commits);
        QFETCH(QStringList, shown);
        QFETCH(QDate, date);
        QCOMPARE(shown.size(), commits.size());
        Select(picker, Selecting(selecting));
        for (qsizetype i = 0; i < commits.size(); ++i) {
            const QString& commit = commits[i];
            const bool composing = commit.startsWith(u'(');
            QInputMethodEvent event(composing ? commit.mid(1, commit.size() - 2) : QString(), {});
            if (!composing) event.setCommitString(commit);
            QApplication::sendEvent(QGuiApplication::focusObject(), &event);
            QVERIFY2(
                picker->text() == shown[i],
                qPrintable(
                    QStringLiteral("after the commit %1 of \"%2\": \"%3\"").arg(i + 1).arg(commit, picker->text())));
        }
        QCOMPARE(picker->date(), date);
        Press(Qt::Key_Tab);
        QCOMPARE(picker->date(), date);
        QCOMPARE(picker->text(), QLocale().toString(date, picker->displayFormat()));
    }

    // Full-width digits typed into the lunar date's edits (as keys of a full-width layout, or
    // committed by an input method) are shown and read as their ASCII digits; a text that is
    // still no integer keeps its message, naming the edit's text as shown.
    void fullWidthLunarDate_data() {
        // clang-format off
        QTest::addColumn<bool>("committed");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("shown");  // the year edit's text
        QTest::addColumn<QDate>("date");     // invalid: refused with the message
        QTest::newRow("typed") << false << "８９" << "89" << QDate(2000, 2, 29);
        QTest::newRow("committed") << true << "８９" << "89" << QDate(2000, 2, 29);
        QTest::newRow("ideographic space before") << true << "\u3000８９" << " 89" << QDate(2000, 2, 29);
        QTest::newRow("a full-width letter after") << true << "８９ａ" << "89a" << QDate();
        // clang-format on
    }

    void fullWidthLunarDate() {
        QFETCH(bool, committed);
        QFETCH(QString, year);
        QFETCH(QString, shown);
        QFETCH(QDate, date);
        const auto type = [&](QLineEdit* edit, const QString& text) {
            edit->setFocus(Qt::TabFocusReason);
            if (committed) {
                QInputMethodEvent event;
                event.setCommitString(text);
                QApplication::sendEvent(QGuiApplication::focusObject(), &event);
            } else {
                Type(text);
            }
        };
        type(form->edLunarYear, year);
        type(form->edLunarMonth, QStringLiteral("１"));
        type(form->edLunarDay, QStringLiteral("２５"));
        QCOMPARE(form->edLunarYear->text(), shown);
        QCOMPARE(form->edLunarMonth->text(), QStringLiteral("1"));
        QCOMPARE(form->edLunarDay->text(), QStringLiteral("25"));
        const SeenMessageBox box = ClickAndCloseMessageBox(form->btnToGregorian);
        QCOMPARE(box.Shown, !date.isValid());
        if (box.Shown)
            QCOMPARE(box.Text, QStringLiteral("'%1' is not a valid integer value.").arg(shown));
        else
            QCOMPARE(picker->date(), date);
    }

    // Separators and Ctrl+arrows move between the fields and never out of the picker.
    void keysThatStayInThePicker_data() {
        QTest::addColumn<QString>("typedFirst");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("section");  // where five presses end
        QTest::newRow("Ctrl+Right") << "" << int(Qt::Key_Right) << int(Qt::ControlModifier)
                                    << int(QDateTimeEdit::DaySection);
        QTest::newRow("Ctrl+Left") << "" << int(Qt::Key_Left) << int(Qt::ControlModifier)
                                   << int(QDateTimeEdit::YearSection);
        // Nothing typed into the year: the first slash stands for the one behind a full year.
        QTest::newRow("slashes, nothing typed")
            << "" << int(Qt::Key_Slash) << int(Qt::NoModifier) << int(QDateTimeEdit::YearSection);
        QTest::newRow("slashes after a digit")
            << "1" << int(Qt::Key_Slash) << int(Qt::NoModifier) << int(QDateTimeEdit::MonthSection);
    }

    void keysThatStayInThePicker() {
        QFETCH(QString, typedFirst);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, section);
        Type(typedFirst);
        for (int i = 0; i < 5; ++i) {
            Press(Qt::Key(key), Qt::KeyboardModifiers(modifiers));
            QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
        }
        QCOMPARE(picker->currentSection(), QDateTimeEdit::Section(section));
        QCOMPARE(form->edLunarYear->text(), QString());
    }

    // A click selects the field under the pointer, so that what is typed replaces it.
    void clickThenType_data() {
        QTest::addColumn<int>("section");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day") << int(QDateTimeEdit::DaySection) << "21" << QDate(2002, 9, 21);
        QTest::newRow("month") << int(QDateTimeEdit::MonthSection) << "12" << QDate(2002, 12, 10);
        QTest::newRow("year") << int(QDateTimeEdit::YearSection) << "1950" << QDate(1950, 9, 10);
        QTest::newRow("month, then on") << int(QDateTimeEdit::MonthSection) << "6/21" << QDate(2002, 6, 21);
    }

    void clickThenType() {
        QFETCH(int, section);
        QFETCH(QString, keys);
        QFETCH(QDate, date);
        form->edLunarYear->setFocus(Qt::TabFocusReason);  // the click also brings the focus back
        const auto field = QDateTimeEdit::Section(section);
        QTest::mouseClick(PickerTextEdit(picker), Qt::LeftButton, {}, PickerFieldCenter(picker, field));
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
        QCOMPARE(picker->currentSection(), field);
        Type(keys);
        QCOMPARE(picker->date(), date);
    }

    void calendarByKeyboard_data() {
        QTest::addColumn<int>("openKey");
        QTest::addColumn<int>("openModifiers");
        QTest::addColumn<int>("closeKey");
        QTest::addColumn<QDate>("date");
        const QDate start(2002, 9, 10), twoDaysOn(2002, 9, 12);
        QTest::newRow("Alt+Down, Escape") << int(Qt::Key_Down) << int(Qt::AltModifier) << int(Qt::Key_Escape) << start;
        QTest::newRow("F4, Escape") << int(Qt::Key_F4) << int(Qt::NoModifier) << int(Qt::Key_Escape) << start;
        QTest::newRow("Alt+Down, Enter") << int(Qt::Key_Down) << int(Qt::AltModifier) << int(Qt::Key_Return)
                                         << twoDaysOn;
        QTest::newRow("F4, Enter") << int(Qt::Key_F4) << int(Qt::NoModifier) << int(Qt::Key_Enter) << twoDaysOn;
    }

    void calendarByKeyboard() {
        QFETCH(int, openKey);
        QFETCH(int, openModifiers);
        QFETCH(int, closeKey);
        QFETCH(QDate, date);
        Press(Qt::Key(openKey), Qt::KeyboardModifiers(openModifiers));
        QWidget* popup = CalendarPopup(picker);
        QVERIFY(popup);
        QVERIFY(QTest::qWaitFor([&] { return popup->isVisible(); }));
        QCOMPARE(picker->date(), QDate(2002, 9, 10));  // opening changes nothing
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Press(Qt::Key(closeKey));
        QVERIFY(QTest::qWaitFor([&] { return !popup->isVisible(); }));
        QCOMPARE(picker->date(), date);
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
    }

    void calendarByMouse() {
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 8, picker->height() / 2));
        auto* calendar = picker->findChild<QCalendarWidget*>();
        QVERIFY(QTest::qWaitFor([&] { return calendar->window()->isVisible(); }));
        // The cell of the 25th of the month shown: the first "25" after its "1".
        auto* days = calendar->findChild<QTableView*>();
        QModelIndex day25;
        bool monthStarted = false;
        for (int row = 0; row < days->model()->rowCount() && !day25.isValid(); ++row)
            for (int column = 0; column < days->model()->columnCount() && !day25.isValid(); ++column) {
                const QModelIndex cell = days->model()->index(row, column);
                const QString text = cell.data().toString();
                monthStarted = monthStarted || text == QLatin1String("1");
                if (monthStarted && text == QLatin1String("25")) day25 = cell;
            }
        QVERIFY(day25.isValid());
        QTest::mouseClick(days->viewport(), Qt::LeftButton, {}, days->visualRect(day25).center());
        QVERIFY(QTest::qWaitFor([&] { return !calendar->window()->isVisible(); }));
        QCOMPARE(picker->date(), QDate(2002, 9, 25));
    }

    // The wheel changes the date of a focused picker only, and never takes the focus.
    void wheel_data() {
        QTest::addColumn<bool>("focused");
        QTest::addColumn<QDate>("date");
        QTest::newRow("focused") << true << QDate(2003, 9, 10);  // the year field is selected
        QTest::newRow("scrolled past") << false << QDate(2002, 9, 10);
    }

    void wheel() {
        QFETCH(bool, focused);
        QFETCH(QDate, date);
        if (!focused) form->edLunarYear->setFocus(Qt::TabFocusReason);
        const QPoint at = picker->rect().center();
        QWheelEvent up(at, picker->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(picker, &up);
        QCOMPARE(picker->date(), date);
        QCOMPARE(FocusedControl(), QString::fromLatin1(focused ? "DateTimePicker1" : "edLunarYear"));
    }
};

QTEST_MAIN(PickerInputTest)
#include "PickerInputTest.moc"
