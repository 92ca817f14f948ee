// The picker: its date and the time of day it keeps, its range, and its date conversion.
#include "ui/picker/DateTimePicker.h"

#include "platform/Exceptions.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QTest>

#include <cmath>
#include <string>

namespace {

// A fraction of a day: 41969.94 seconds of 86400, about 0.48576.
constexpr double kTimeOfDay = (11 * 3600 + 39 * 60 + 29.94) / 86400;  // 11:39:29.940

// A whole day number, which stands for midnight. Tests add a fraction to it for the time.
double Day(int year, int month, int day) { return Platform::EncodeDate(year, month, day); }

}  // namespace

// Tests that need a picker make their own, so no state passes from one to the next and their order
// doesn't matter.
class DateTimePickerTest : public QObject {
    Q_OBJECT

private slots:
    // Day numbers counted from 30 December 1899, as the calendar's own tests know them.
    void dateConversion_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<double>("value");
        QTest::newRow("day zero") << QDate(1899, 12, 30) << 0.0;
        QTest::newRow("day before") << QDate(1899, 12, 29) << -1.0;
        QTest::newRow("start date") << QDate(2002, 9, 10) << 37509.0;
        QTest::newRow("picker's first day") << QDate(1752, 9, 14) << -53797.0;
        QTest::newRow("last encodable day") << QDate(9999, 12, 31) << 2958465.0;
        // This row and the one above are the two ends of the range. unencodableDates takes the
        // numbers just beyond them, -693594 and 2958466.
        QTest::newRow("first encodable day") << QDate(1, 1, 1) << -693593.0;
    }

    void dateConversion() {
        QFETCH(QDate, date);
        QFETCH(double, value);
        QCOMPARE(QDateToDateTime(date), value);
        QCOMPARE(DateTimeToQDate(value), date);
        // The whole part is the day and the size of the fraction is the time, so below zero the
        // time is subtracted. -1.48576 is still 29 December 1899; rounding down to -2 would give
        // the 28th.
        QCOMPARE(DateTimeToQDate(value + (value < 0 ? -kTimeOfDay : kTimeOfDay)), date);
    }

    void unencodableDates() {
        QVERIFY(!DateTimeToQDate(-693594).isValid());
        QVERIFY(!DateTimeToQDate(2958466).isValid());
        // Every ordered comparison with NaN is false, so a check for "too small or too large"
        // alone would let it through.
        QVERIFY(!DateTimeToQDate(std::nan("")).isValid());
        // The two directions fail differently: a number out of range gives an invalid QDate, while
        // an invalid QDate throws.
        QVERIFY_THROWS_EXCEPTION(Platform::EConvertError, QDateToDateTime(QDate()));
    }

    void setDateKeepsTheTimeOfDay_data() {
        QTest::addColumn<double>("date");
        QTest::newRow("later") << Day(2012, 1, 22);
        // A negative day number, where the kept time has to be subtracted instead of added.
        QTest::newRow("before day zero") << Day(1800, 2, 3);
        QTest::newRow("picker's first day") << Day(1752, 9, 14);
        // The 0.75 is 18:00. SetDate() must drop it and keep the picker's own 11:39.
        QTest::newRow("date value with a time of its own") << Day(2001, 6, 1) + 0.75;
    }

    void setDateKeepsTheTimeOfDay() {
        QFETCH(double, date);
        TDateTimePicker picker;
        picker.SetDateTime(Day(2002, 9, 10) + kTimeOfDay);
        picker.SetDate(date);
        // trunc() cuts towards zero, so it removes the fraction on either side of day zero. For
        // the picker's first day the expected value is -53797 - 0.48576 = -53797.48576.
        const double day = std::trunc(date);
        QCOMPARE(picker.DateTime(), day < 0 ? day - kTimeOfDay : day + kTimeOfDay);
        QCOMPARE(picker.date(), DateTimeToQDate(date));
    }

    void dateOutsideTheRangeIsRefused_data() {
        QTest::addColumn<double>("date");
        QTest::newRow("1700") << Day(1700, 1, 1);
        // Together with the accepted 14 September 1752 this fixes the lower limit to the day.
        QTest::newRow("day before the first") << Day(1752, 9, 13);
        QTest::newRow("year 1") << Day(1, 1, 1);
        // Given as a bare number because 2958465, the last day of year 9999, is the last that can
        // be encoded.
        QTest::newRow("past year 9999") << 2958466.0;
        QTest::newRow("not a number") << std::nan("");
    }

    void dateOutsideTheRangeIsRefused() {
        QFETCH(double, date);
        TDateTimePicker picker;
        const double before = Day(2002, 9, 10) + kTimeOfDay;
        picker.SetDateTime(before);
        try {
            picker.SetDate(date);
            // QFAIL records the failure and returns; it throws nothing that the catch below could
            // take for the expected error.
            QFAIL("the date was taken");
        } catch (const Platform::ECommonCalendarError& error) {
            QCOMPARE(std::string(error.what()), std::string("Failed to set calendar date or time"));
        }
        // A refused date must leave both the full value, time included, and the date shown as they
        // were.
        QCOMPARE(picker.DateTime(), before);
        QCOMPARE(picker.date(), QDate(2002, 9, 10));
    }

    // The month calendar is built when it first opens, not with the window: that saves
    // start-up time. Whichever way it opens, it is the picker's own, which Escape closes
    // without changing the date.
    void calendarBuiltWhenFirstOpened_data() {
        // Key and modifiers travel as plain int and are cast back to Qt's types in the test.
        QTest::addColumn<int>("key");  // 0: a click on the arrow
        QTest::addColumn<int>("modifiers");
        QTest::newRow("F4") << int(Qt::Key_F4) << int(Qt::NoModifier);
        QTest::newRow("Alt+Down") << int(Qt::Key_Down) << int(Qt::AltModifier);
        QTest::newRow("click on the arrow") << 0 << 0;
    }

    void calendarBuiltWhenFirstOpened() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        TDateTimePicker picker;
        picker.SetDateTime(Day(2002, 9, 10));
        picker.show();
        // Later key presses go to the focus widget, which exists only while a window is active.
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QVERIFY(!picker.findChild<QCalendarWidget*>());
        // The click lands 8 pixels inside the right edge at half height, on the arrow.
        if (key)
            QTest::keyClick(&picker, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        else
            QTest::mouseClick(&picker, Qt::LeftButton, {}, QPoint(picker.width() - 8, picker.height() / 2));
        auto* calendar = picker.findChild<QCalendarWidget*>();
        QVERIFY(calendar);
        // The calendar sits inside a popup, so it is the popup's visibility that is waited for, on
        // opening and on closing.
        QVERIFY(QTest::qWaitFor([&] { return calendar->window()->isVisible(); }));
        // Right moves the selection in the calendar to 11 September. Escape then has a change to
        // discard, and the last check shows that it did.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        QVERIFY(QTest::qWaitFor([&] { return !calendar->window()->isVisible(); }));
        QCOMPARE(picker.date(), QDate(2002, 9, 10));
    }

    void showsOnlyTheDate() {
        TDateTimePicker picker;
        QVERIFY(picker.calendarPopup());
        QCOMPARE(picker.displayedSections() & QDateTimeEdit::TimeSections_Mask, QDateTimeEdit::NoSection);
        picker.SetDateTime(Day(2002, 9, 10) + kTimeOfDay);
        // The expected text is built with the same default locale as the picker's, so the test
        // isn't tied to one country's date format.
        QCOMPARE(picker.text(), QLocale().toString(QDate(2002, 9, 10), PickerDateFormat(QLocale())));
    }
};

QTEST_MAIN(DateTimePickerTest)
#include "DateTimePickerTest.moc"
