// What a screen reader hears from the picker's month calendar, through Qt's accessibility
// bridge: the day in full on opening and on each move, the month after a move to another
// month, and nothing at all from the calendar while it is hidden. Qt sends accessibility
// events only while a bridge is active, which the offscreen platform never is: this test
// runs on an X server with an accessibility bus (tests/ui/accessibility-session), and
// catches the events before the bridge does.
#include "platform/DateTime.h"
#include "SpokenLines.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/picker/LunarMonthCalendar.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <memory>

class CalendarScreenReaderTest : public QObject {
    Q_OBJECT

    std::unique_ptr<QWidget> window;
    TDateTimePicker* picker = nullptr;
    std::unique_ptr<TSpokenLines> spoken;
    QList<QObject*> focusSources;  // where focus events came from
    QStringList focusedCells;      // the names of the cells that focus events point at

    QWidget* Popup() const {
        auto* calendar = picker->findChild<TLunarMonthCalendar*>();
        return calendar ? calendar->window() : nullptr;
    }

    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    bool OpenCalendar() {
        Press(Qt::Key_Down, Qt::AltModifier);
        const bool opened = Popup() && QTest::qWaitFor([&] { return Popup()->isVisible(); });
        QTest::qWait(1);  // for what the calendar does once shown
        return opened;
    }

    bool CloseCalendar() {
        Press(Qt::Key_Escape);
        return QTest::qWaitFor([&] { return !Popup()->isVisible(); });
    }

    bool FocusFromCalendar() const {
        for (QObject* source : focusSources) {
            auto* widget = qobject_cast<QWidget*>(source);
            if (widget && (widget == Popup() || Popup()->isAncestorOf(widget))) return true;
        }
        return false;
    }

private slots:
    void initTestCase() {
        // The bridge turns active once it has reached the accessibility bus.
        QWidget probe;
        probe.show();
        QVERIFY2(QTest::qWaitFor([] { return QAccessible::isActive(); }, 10000),
                 "no active accessibility bridge: run under tests/ui/accessibility-session");
        spoken = std::make_unique<TSpokenLines>();
        spoken->OnEvent = [this](QAccessibleEvent* event) {
            if (event->type() != QAccessible::Focus) return;
            focusSources << event->object();
            QAccessibleInterface* source = QAccessible::queryAccessibleInterface(event->object());
            if (QAccessibleInterface* cell = source && event->child() >= 0 ? source->child(event->child()) : nullptr)
                focusedCells << cell->text(QAccessible::Name);
        };
    }

    void cleanupTestCase() { spoken.reset(); }

    void init() {
        window = std::make_unique<QWidget>();
        window->resize(577, 200);
        picker = new TDateTimePicker(window.get());
        picker->setGeometry(76, 16, 125, 24);
        picker->setDate(QDate(2002, 9, 10));
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        picker->setFocus();
        spoken->Lines.clear();
        focusSources.clear();
    }

    void cleanup() { window.reset(); }

    // Once the calendar has been opened, whatever changes the picker's date while it is
    // closed: its table must report no focus change, which a screen reader would follow into
    // the hidden calendar.
    void hiddenCalendarTakesNoFocus_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Up") << "Up";
        QTest::newRow("a date set (轉西曆)") << "set";
        QTest::newRow("a date typed") << "typed";
    }

    void hiddenCalendarTakesNoFocus() {
        QFETCH(QString, how);
        QVERIFY(OpenCalendar());
        Press(Qt::Key_Right);
        QVERIFY(FocusFromCalendar());  // open, it reports its moves
        QVERIFY(CloseCalendar());
        spoken->Lines.clear();
        focusSources.clear();
        if (how == QLatin1String("Up")) {
            Press(Qt::Key_Up);
        } else if (how == QLatin1String("set")) {
            picker->SetDate(Platform::EncodeDate(2001, 6, 21));
        } else {
            picker->findChild<QLineEdit*>()->selectAll();
            const QDate typed(2001, 6, 21);  // in the order that the locale writes it
            QTest::keyClicks(QApplication::focusWidget(), QLocale().toString(typed, PickerDateFormat(QLocale())));
        }
        QVERIFY(picker->date() != QDate(2002, 9, 10));
        QVERIFY(!FocusFromCalendar());
        // Opened again, it shows the picker's new date.
        QVERIFY(OpenCalendar());
        QCOMPARE(Popup()->findChild<TLunarMonthCalendar*>()->selectedDate(), picker->date());
    }

    void daysAreSpoken_data() {
        QTest::addColumn<QList<int>>("keys");  // with their modifiers
        QTest::addColumn<QStringList>("lines");
        const QString opened = QStringLiteral("2002年9月10日 星期二，農曆八月初四，辛巳日");
        QTest::newRow("opening") << QList<int>{} << QStringList{opened};
        QTest::newRow("Right, Down") << QList<int>{Qt::Key_Right, Qt::Key_Down}
                                     << QStringList{opened, "2002年9月11日 星期三，農曆八月初五，壬午日",
                                                    "2002年9月18日 星期三，農曆八月十二，己丑日"};
        QTest::newRow("Right, Page Down, Page Up")
            << QList<int>{Qt::Key_Right, Qt::Key_PageDown, Qt::Key_PageUp}
            << QStringList{opened, "2002年9月11日 星期三，農曆八月初五，壬午日",
                           "2002年10月 民國91年　壬午年八月（小）・壬午年九月（大），2002年10月11日 "
                           "星期五，農曆九月初六，壬子日",
                           "2002年9月 民國91年　壬午年七月（小）・壬午年八月（小），2002年9月11日 "
                           "星期三，農曆八月初五，壬午日"};
        QTest::newRow("Escape, Alt+Down: opened again")
            << QList<int>{Qt::Key_Escape, int(Qt::AltModifier) | Qt::Key_Down} << QStringList{opened, opened};
        // Escape gives the picker back its date: no move of the calendar to announce.
        QTest::newRow("Right, Escape") << QList<int>{Qt::Key_Right, Qt::Key_Escape}
                                       << QStringList{opened, "2002年9月11日 星期三，農曆八月初五，壬午日"};
    }

    void daysAreSpoken() {
        QFETCH(QList<int>, keys);
        QFETCH(QStringList, lines);
        QVERIFY(OpenCalendar());
        for (const int key : keys) {
            const QKeyCombination combination = QKeyCombination::fromCombined(key);
            Press(combination.key(), combination.keyboardModifiers());
            QTest::qWait(1);  // for what the calendar does once shown
        }
        QVERIFY(!Popup()->isVisible() || CloseCalendar());
        QCOMPARE(spoken->Lines, lines);
    }

    // The cell that a move focuses is named by the day's whole line, which a screen reader
    // speaks and shows on a braille display in place of the day's number.
    void aMoveFocusesTheDayByItsLine() {
        QVERIFY(OpenCalendar());
        focusedCells.clear();
        Press(Qt::Key_Right);
        QTest::qWait(1);
        const QStringList focused = focusedCells;
        QVERIFY(CloseCalendar());
        QVERIFY(!focused.isEmpty());
        QCOMPARE(focused.last(), QStringLiteral("2002年9月11日 星期三，農曆八月初五，壬午日"));
    }
};

QTEST_MAIN(CalendarScreenReaderTest)
#include "CalendarScreenReaderTest.moc"
