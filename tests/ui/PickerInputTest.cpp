// The picker under the keyboard and the mouse, through Qt's event dispatch, in the window
// and in the locales its users have: typing a date as shown, clicking into a field, the
// month calendar by keyboard, the wheel, and where the keyboard focus goes.
#include "FormDriver.h"

#include "ui/DateTimePicker.h"
#include "ui/Unit1.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

void Type(const QString& keys) { QTest::keyClicks(QApplication::focusWidget(), keys); }

void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

QWidget* CalendarPopup(TDateTimePicker* picker) {
    auto* calendar = picker->findChild<QCalendarWidget*>();
    return calendar ? calendar->window() : nullptr;
}

}  // namespace

class PickerInputTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TForm1> form;
    TDateTimePicker* picker = nullptr;

    void ShowForm(const QLocale& locale) {
        QLocale::setDefault(locale);
        form = std::make_unique<TForm1>();
        picker = form->DateTimePicker1;
        form->show();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
    }

private slots:
    void init() { ShowForm(QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)); }

    void cleanup() {
        form.reset();
        QLocale::setDefault(QLocale::system());
    }

    void format_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("shown");  // 10 September 2002
        QTest::newRow("zh_TW") << "zh_TW" << "yyyy/M/d" << "2002/9/10";
        QTest::newRow("en_US, two-digit year") << "en_US" << "M/d/yyyy" << "9/10/2002";
        QTest::newRow("C, month name") << "C" << "d M yyyy" << "10 9 2002";
        QTest::newRow("de_DE") << "de_DE" << "dd.MM.yyyy" << "10.09.2002";
        QTest::newRow("ko_KR, separators of two characters") << "ko_KR" << "yyyy. M. d." << "2002. 9. 10.";
        QTest::newRow("bg_BG, quoted text") << "bg_BG" << "d.MM.yyyy 'г'." << "10.09.2002 г.";
    }

    void format() {
        QFETCH(QString, locale);
        QFETCH(QString, format);
        QFETCH(QString, shown);
        QCOMPARE(PickerDateFormat(QLocale(locale)), format);
        ShowForm(QLocale(locale));
        QCOMPARE(picker->displayFormat(), format);
        QCOMPARE(picker->text(), shown);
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
        QTest::newRow("en_US, as shown") << us << "6/21/2001" << QDate(2001, 6, 21);
        QTest::newRow("en_US, a year of the 1900s") << us << "1/2/1950" << QDate(1950, 1, 2);
        QTest::newRow("en_US, leading zeros") << us << "06/01/1912" << QDate(1912, 6, 1);
        QTest::newRow("C, blanks between") << c << "21 6 2001" << QDate(2001, 6, 21);
        QTest::newRow("C, fields not full") << c << "1 1 1912" << QDate(1912, 1, 1);
        QTest::newRow("ko_KR, separators of two characters") << "ko_KR" << "2001. 6. 21." << QDate(2001, 6, 21);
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
        QTest::newRow("slashes, nothing typed") << "" << int(Qt::Key_Slash) << int(Qt::NoModifier)
                                                << int(QDateTimeEdit::YearSection);
        QTest::newRow("slashes after a digit") << "1" << int(Qt::Key_Slash) << int(Qt::NoModifier)
                                               << int(QDateTimeEdit::MonthSection);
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
        QTest::newRow("Alt+Down, Enter") << int(Qt::Key_Down) << int(Qt::AltModifier) << int(Qt::Key_Return) << twoDaysOn;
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
        QTRY_VERIFY(popup->isVisible());
        QCOMPARE(picker->date(), QDate(2002, 9, 10));  // opening changes nothing
        Press(Qt::Key_Right);
        Press(Qt::Key_Right);
        Press(Qt::Key(closeKey));
        QTRY_VERIFY(!popup->isVisible());
        QCOMPARE(picker->date(), date);
        QCOMPARE(FocusedControl(), QStringLiteral("DateTimePicker1"));
    }

    void calendarByMouse() {
        QTest::mouseClick(picker, Qt::LeftButton, {}, QPoint(picker->width() - 8, picker->height() / 2));
        auto* calendar = picker->findChild<QCalendarWidget*>();
        QTRY_VERIFY(calendar->window()->isVisible());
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
        QTRY_VERIFY(!calendar->window()->isVisible());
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
