// The month calendar lies whole inside its screen's available area wherever the picker is:
// near each edge and corner of the screen, at the scale factors that ctest runs it with, and
// after Page Down changes the page.
#include "FormFixture.h"

#include "ui/Application.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/picker/LunarMonthCalendar.h"
#include "ui/window/Unit1.h"

#include <QScreen>
#include <QTest>

class CalendarPlacementTest : public QObject {
    Q_OBJECT

    FormFixture form;

private slots:
    void initTestCase() { SetUpApplication(); }
    void cleanup() { form.Close(); }

    // Where the picker is put: its place as a fraction of the room that the screen leaves
    // around the window (0 the left or top edge, 1 the right or bottom edge).
    void insideTheAvailableArea_data() {
        QTest::addColumn<double>("across");
        QTest::addColumn<double>("down");
        QTest::newRow("at the start place") << -1.0 << -1.0;
        QTest::newRow("bottom left") << 0.0 << 1.0;
        QTest::newRow("bottom right") << 1.0 << 1.0;
        QTest::newRow("top left") << 0.0 << 0.0;
        QTest::newRow("middle") << 0.5 << 0.5;
        QTest::newRow("right, a third down") << 1.0 << 0.33;
    }

    void insideTheAvailableArea() {
        QFETCH(double, across);
        QFETCH(double, down);
        QVERIFY(form.Open());
        const QRect area = form->screen()->availableGeometry();
        if (across >= 0) {
            const QSize frame = form->frameGeometry().size();
            form->move(area.left() + int(across * (area.width() - frame.width())),
                       area.top() + int(down * (area.height() - frame.height())));
            QVERIFY(QTest::qWaitFor([&] { return form->frameGeometry().size() == frame; }));
        }
        TDateTimePicker* picker = form->DateTimePicker1;
        picker->setDate(QDate(2001, 6, 21));
        picker->setFocus();
        QTest::keyClick(picker, Qt::Key_Down, Qt::AltModifier);
        auto* calendar = picker->findChild<TLunarMonthCalendar*>();
        QVERIFY(calendar);
        QWidget* popup = calendar->window();
        QVERIFY(QTest::qWaitFor([&] { return popup->isVisible(); }));
        const auto expectInside = [&](const char* when) {
            QVERIFY2(area.contains(popup->frameGeometry()),
                     qPrintable(QStringLiteral("%1: the calendar at %2,%3 %4x%5 in the area %6,%7 %8x%9")
                                    .arg(QLatin1String(when))
                                    .arg(popup->frameGeometry().x())
                                    .arg(popup->frameGeometry().y())
                                    .arg(popup->frameGeometry().width())
                                    .arg(popup->frameGeometry().height())
                                    .arg(area.x())
                                    .arg(area.y())
                                    .arg(area.width())
                                    .arg(area.height())));
        };
        expectInside("opened");
        // The last week's row lies inside the popup.
        QVERIFY(popup->rect().contains(calendar->mapTo(popup, calendar->rect().bottomRight())));
        QTest::keyClick(calendar, Qt::Key_PageDown);
        QTest::qWait(50);
        expectInside("after Page Down");
        QTest::keyClick(calendar, Qt::Key_Escape);
    }
};

QTEST_MAIN(CalendarPlacementTest)
#include "CalendarPlacementTest.moc"
