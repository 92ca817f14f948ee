// The picker's month calendar as a widget: its colours in light and dark palettes, its seven
// columns, today's frame, the page across a new year and what a screen reader finds in it
// (CalendarScreenReaderTest hears it through the accessibility bridge). The texts it shows,
// the lunar day, the captions and the day as spoken, are the text layer's
// (tests/text/SpokenTextTest).
#include "ui/picker/DateTimePicker.h"
#include "ui/picker/LunarMonthCalendar.h"
#include "ui/picker/ReadableColour.h"

#include "SampleDarkPalette.h"

#include <QAccessible>
#include <QApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

class LunarMonthCalendarTest : public QObject {
    Q_OBJECT

private slots:
    // Lunar text and festivals readable on every kind of cell, the selected one included,
    // and festivals set apart from the lunar days wherever colour can do it.
    void coloursAreReadable_data() {
        QTest::addColumn<QPalette>("palette");
        QTest::newRow("light") << QPalette(Qt::white);
        QTest::newRow("the style's own") << QApplication::style()->standardPalette();
        QTest::newRow("dark") << SampleDarkPalette();
    }

    void coloursAreReadable() {
        QFETCH(QPalette, palette);
        for (const bool selected : {false, true})
            for (const bool inShownMonth : {false, true})
                for (const bool weekend : {false, true}) {
                    const TCellColours colours = CellColours(palette, selected, inShownMonth, weekend);
                    const QString cell = QStringLiteral("selected %1, in month %2, weekend %3")
                                             .arg(selected)
                                             .arg(inShownMonth)
                                             .arg(weekend);
                    for (const QColor& text : {colours.Number, colours.Lunar, colours.Festival, colours.SolarTerm})
                        QVERIFY2(ContrastRatio(text, colours.Background) >= 4.5, qPrintable(cell));
                    if (!selected)
                        QVERIFY2(colours.Festival != colours.Lunar && colours.SolarTerm != colours.Lunar &&
                                     colours.SolarTerm != colours.Festival,
                                 qPrintable(cell));
                }
    }

    // Seven columns, no week numbers; a screen reader reads each weekday's full name at the
    // head of its column, and finds the calendar's window under the picker.
    void weekdaysAndPlaceForAScreenReader() {
        QWidget window;
        auto* picker = new TDateTimePicker(&window);
        picker->setDate(QDate(2002, 9, 10));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
        auto* calendar = picker->findChild<TLunarMonthCalendar*>();
        QVERIFY(calendar);
        QWidget* popup = calendar->window();
        QVERIFY(QTest::qWaitFor([&] { return popup->isVisible(); }));
        auto* days = popup->findChild<QTableView*>();
        QVERIFY(days);
        QCOMPARE(days->model()->columnCount(), 7);
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(days);
        QVERIFY(table && table->tableInterface());
        QStringList names;
        for (int column = 0; column < 7; ++column) {
            QAccessibleInterface* cell = table->tableInterface()->cellAt(0, column);
            QVERIFY(cell);
            names << cell->text(QAccessible::Name);
        }
        QCOMPARE(names.join(u' '), QStringLiteral("星期日 星期一 星期二 星期三 星期四 星期五 星期六"));
        QAccessibleInterface* dropDown = QAccessible::queryAccessibleInterface(popup);
        QVERIFY(dropDown && dropDown->parent());
        QCOMPARE(dropDown->parent()->object(), picker);
        QCOMPARE(dropDown->text(QAccessible::Name), QStringLiteral("月曆"));
        auto* caption = popup->findChild<QLabel*>(QStringLiteral("lunarYearCaption"));
        QVERIFY(caption && caption->isVisible());
        QCOMPARE(caption->text(), QStringLiteral("壬午年 馬"));
    }

    // Today has a frame of the day's number colour, another day none, whether or not today
    // lies in the year table.
    void todayHasAFrame() {
        const QDate today = QDate::currentDate();
        TLunarMonthCalendar calendar;
        calendar.setPalette(QPalette(Qt::white));
        const QDate other = today.day() > 15 ? today.addDays(-7) : today.addDays(7);
        calendar.setSelectedDate(today.addDays(today.day() > 15 ? -1 : 1));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        auto* days = calendar.findChild<QTableView*>();
        const QImage shot = days->viewport()->grab().toImage();
        const auto frameOf = [&](const QDate& date) {
            for (int row = 1; row < 7; ++row)
                for (int column = 0; column < 7; ++column)
                    if (DateOfCell(calendar.yearShown(), calendar.monthShown(), calendar.firstDayOfWeek(), row,
                                   column) == date) {
                        const QRect cell = days->visualRect(days->model()->index(row, column));
                        return shot.pixelColor(cell.left() + 1, cell.center().y());
                    }
            return QColor();
        };
        const QColor background = calendar.palette().color(QPalette::Base);
        QVERIFY(frameOf(today).isValid() && frameOf(other).isValid());
        QVERIFY(frameOf(today) != background);
        QCOMPARE(frameOf(other), background);
    }

    // The open calendar on January 2001: the navigation bar reads the year first, the lunar
    // year beside it follows the selected day across 春節 (the shown month's Gregorian year
    // would say 辛巳 all month), the page caption names both lunar months, and a day's tooltip
    // is its whole line.
    void januaryPageAcrossTheNewYear_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::newRow("十二月十六") << QDate(2001, 1, 10) << "庚辰年 龍";
        QTest::newRow("除夕") << QDate(2001, 1, 23) << "庚辰年 龍";
        QTest::newRow("春節") << QDate(2001, 1, 24) << "辛巳年 蛇";
        QTest::newRow("正月初八") << QDate(2001, 1, 31) << "辛巳年 蛇";
    }

    void januaryPageAcrossTheNewYear() {
        QFETCH(QDate, date);
        QFETCH(QString, year);
        TLunarMonthCalendar calendar;
        calendar.setSelectedDate(QDate(2001, 1, 1));
        calendar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&calendar));
        auto* days = calendar.findChild<QTableView*>();
        QVERIFY(days);
        days->setFocus();
        for (QDate at(2001, 1, 1); at < date; at = at.addDays(1)) QTest::keyClick(days, Qt::Key_Right);
        QCOMPARE(calendar.selectedDate(), date);
        QCOMPARE(calendar.findChild<QLabel*>(QStringLiteral("lunarYearCaption"))->text(), year);
        QCOMPARE(calendar.findChild<QLabel*>(QStringLiteral("lunarPageCaption"))->text(),
                 QStringLiteral("民國90年　庚辰年十二月（小）・辛巳年正月（大）"));
        QCOMPARE(calendar.findChild<QToolButton*>(QStringLiteral("qt_calendar_yearbutton"))->text(),
                 QStringLiteral("2001年"));
        const QModelIndex cell = days->currentIndex();
        const QPoint centre = days->visualRect(cell).center();
        QHelpEvent help(QEvent::ToolTip, centre, days->viewport()->mapToGlobal(centre));
        QCoreApplication::sendEvent(days->viewport(), &help);
        QCOMPARE(QToolTip::text(), SpokenCalendarDay(date));
        // A screen reader's list of the days: the current cell named by the whole line.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(days);
        QVERIFY(list && list->tableInterface());
        QCOMPARE(list->role(), QAccessible::List);
        QAccessibleInterface* focused = list->tableInterface()->cellAt(cell.row(), cell.column());
        QVERIFY(focused);
        QCOMPARE(focused->text(QAccessible::Name), SpokenCalendarDay(date));
        QCOMPARE(list->child(list->indexOfChild(focused)), focused);
        QVERIFY(focused->state().focused);
    }
};

QTEST_MAIN(LunarMonthCalendarTest)
#include "LunarMonthCalendarTest.moc"
