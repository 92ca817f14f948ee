// The picker's month calendar: the lunar text under each day against the independent year
// table, the lunar year beside the month, the day as spoken, its colours in light and dark
// palettes, its seven columns and what a screen reader finds in it (CalendarScreenReaderTest
// hears it through the accessibility bridge).
#include "ui/picker/DateTimePicker.h"
#include "ui/picker/LunarMonthCalendar.h"
#include "ui/picker/ReadableColour.h"

#include "SampleDarkPalette.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QImage>
#include <QTableView>
#include <QToolButton>
#include <QToolTip>
#include <QHelpEvent>
#include <QTest>

namespace {

QString TextOf(const QDate& date) {
    const LunarCalendar::TLunarDayText text = LunarDayTextOf(date);
    if (text.Kind == LunarCalendar::TLunarDayTextKind::None) return QStringLiteral("-");
    return QString::fromUtf8(text.Text.data(), static_cast<qsizetype>(text.Text.size()));
}

}  // namespace

class LunarMonthCalendarTest : public QObject {
    Q_OBJECT

private slots:
    // Every day of a month, as derived from tests/data/chinese-calendar-years-1911-2012.tsv:
    // "-" for a day outside the table, which shows its number alone; the solar terms'
    // days as lunar-javascript 1.7.7 places them (scripts/check-solar-terms compares it with
    // an independent computation for every day).
    void lunarText_data() {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("texts");
        QTest::newRow("January 1911: the first day of the table")
            << QDate(1911, 1, 1) << "- - - - - - - - - - - - - - - - - - - - - - - - - - - - - 春節 初二";
        QTest::newRow("February 1912: 除夕 and 春節 of year 1")
            << QDate(1912, 2, 1)
            << "十四 十五 十六 十七 立春 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 除夕 春節 初二 雨水 "
               "初四 初五 初六 初七 初八 初九 初十 十一 十二";
        QTest::newRow("January 2001: 臘八, 小寒, 大寒, 除夕 on the 29th and 春節")
            << QDate(2001, 1, 1)
            << "初七 臘八 初九 初十 小寒 十二 十三 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 大寒 "
               "廿七 廿八 除夕 春節 初二 初三 初四 初五 初六 初七 初八";
        QTest::newRow("May 2001: 立夏, 小滿 and the leap month after month 4 begins")
            << QDate(2001, 5, 1)
            << "初九 初十 十一 十二 立夏 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 "
               "小滿 三十 閏四月 初二 初三 初四 初五 初六 初七 初八 初九";
        QTest::newRow("June 2001: 芒種, 夏至 on the first of month 5, and 端午")
            << QDate(2001, 6, 1)
            << "初十 十一 十二 十三 芒種 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 廿九 "
               "夏至 初二 初三 初四 端午 初六 初七 初八 初九 初十";
        QTest::newRow("June 2009: the 5th of the leap month 5 is no 端午")
            << QDate(2009, 6, 1)
            << "初九 初十 十一 十二 芒種 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 "
               "夏至 三十 閏五月 初二 初三 初四 初五 初六 初七 初八";
        QTest::newRow("September 2006: the 15th of the leap month 7 is no 中元")
            << QDate(2006, 9, 1)
            << "初九 初十 十一 十二 十三 十四 十五 白露 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 廿八 "
               "廿九 八月 秋分 初三 初四 初五 初六 初七 初八 初九";
        QTest::newRow("October 1995: the 15th of the leap month 8 is no 中秋; 霜降 on the first of month 9")
            << QDate(1995, 10, 1)
            << "初七 初八 初九 初十 十一 十二 十三 十四 寒露 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 "
               "廿七 廿八 廿九 霜降 初二 初三 初四 初五 初六 初七 初八";
        QTest::newRow("February 2002: 除夕 on the 30th of month 12, 元宵")
            << QDate(2002, 2, 1)
            << "二十 廿一 廿二 立春 廿四 廿五 廿六 廿七 廿八 廿九 除夕 春節 初二 初三 初四 初五 初六 初七 雨水 初九 "
               "初十 十一 十二 十三 十四 元宵 十六 十七";
        QTest::newRow("January 2012: 臘八, 除夕 on the 29th, the last day of the table")
            << QDate(2012, 1, 1)
            << "臘八 初九 初十 十一 十二 小寒 十四 十五 十六 十七 十八 十九 二十 廿一 廿二 廿三 廿四 廿五 廿六 廿七 "
               "大寒 除夕 - - - - - - - - -";
    }

    void lunarText() {
        QFETCH(QDate, month);
        QFETCH(QString, texts);
        const QStringList expected = texts.split(u' ');
        QCOMPARE(expected.size(), month.daysInMonth());
        for (int day = 1; day <= month.daysInMonth(); ++day) {
            const QDate date(month.year(), month.month(), day);
            QVERIFY2(TextOf(date) == expected[day - 1],
                     qPrintable(date.toString(Qt::ISODate) + QStringLiteral(": ") + TextOf(date)));
        }
    }

    void festivalsAreMarked_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<bool>("festival");
        QTest::newRow("中秋 2002") << QDate(2002, 9, 21) << true;
        QTest::newRow("除夕 2012") << QDate(2012, 1, 22) << true;
        QTest::newRow("七夕 2006") << QDate(2006, 7, 31) << true;
        QTest::newRow("閏七月初七 2006") << QDate(2006, 8, 30) << false;
        QTest::newRow("八月 begins 2002") << QDate(2002, 9, 7) << false;
    }

    void festivalsAreMarked() {
        QFETCH(QDate, date);
        QFETCH(bool, festival);
        QCOMPARE(LunarDayTextOf(date).Kind == LunarCalendar::TLunarDayTextKind::Festival, festival);
    }

    void yearCaption_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("caption");
        QTest::newRow("first day of the table") << QDate(1911, 1, 30) << "辛亥年 豬";
        QTest::newRow("before the new year of year 1") << QDate(1912, 2, 17) << "辛亥年 豬";
        QTest::newRow("new year of year 1") << QDate(1912, 2, 18) << "壬子年 鼠";
        QTest::newRow("2001") << QDate(2001, 6, 21) << "辛巳年 蛇";
        QTest::newRow("last day of the table") << QDate(2012, 1, 22) << "辛卯年 兔";
        QTest::newRow("after the table") << QDate(2012, 1, 23) << "";
    }

    void yearCaption() {
        QFETCH(QDate, date);
        QFETCH(QString, caption);
        QCOMPARE(LunarYearCaption(date), caption);
    }

    // The ROC year and the lunar months that the month's days fall in, with their lengths, as
    // tests/data/chinese-calendar-years-1911-2012.tsv gives them; within the table only.
    void pageCaption_data() {
        QTest::addColumn<QDate>("month");
        QTest::addColumn<QString>("caption");
        QTest::newRow("the table's first page") << QDate(1911, 1, 1) << "民國前1年　辛亥年正月（大）";
        QTest::newRow("ROC year 1 across its new year")
            << QDate(1912, 2, 1) << "民國1年　辛亥年十二月（大）・壬子年正月（大）";
        QTest::newRow("January 2001 across 除夕 and 春節")
            << QDate(2001, 1, 1) << "民國90年　庚辰年十二月（小）・辛巳年正月（大）";
        QTest::newRow("a leap month") << QDate(2001, 5, 1) << "民國90年　辛巳年四月（大）・辛巳年閏四月（小）";
        QTest::newRow("February 2011") << QDate(2011, 2, 1) << "民國100年　庚寅年十二月（大）・辛卯年正月（大）";
        QTest::newRow("the table's last page") << QDate(2012, 1, 1) << "民國101年　辛卯年十二月（小）";
        QTest::newRow("after the table") << QDate(2012, 2, 1) << "民國101年";
    }

    void pageCaption() {
        QFETCH(QDate, month);
        QFETCH(QString, caption);
        QCOMPARE(CalendarPageCaption(month.year(), month.month()), caption);
    }

    void spokenDay_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("spoken");
        QTest::newRow("solar term on the first of a month") << QDate(2001, 6, 21) << "2001年6月21日 星期四，農曆五月初一，夏至";
        QTest::newRow("the day after it") << QDate(2001, 6, 22) << "2001年6月22日 星期五，農曆五月初二";
        QTest::newRow("first of a month") << QDate(2001, 7, 21) << "2001年7月21日 星期六，農曆六月初一";
        QTest::newRow("leap month") << QDate(2001, 6, 1) << "2001年6月1日 星期五，農曆閏四月初十";
        QTest::newRow("festival") << QDate(2001, 6, 25) << "2001年6月25日 星期一，農曆五月初五，端午";
        QTest::newRow("outside the table") << QDate(2012, 1, 23) << "2012年1月23日 星期一";
    }

    void spokenDay() {
        QFETCH(QDate, date);
        QFETCH(QString, spoken);
        QCOMPARE(SpokenCalendarDay(date), spoken);
    }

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
