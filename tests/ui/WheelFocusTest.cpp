// The wheel over the picker as the desktop delivers it: to the window, as a spontaneous
// event, so that Qt finds the control under the pointer and gives the focus by wheel to a
// control that takes it so. Only a focused picker changes its date; the wheel over the
// picker while another control has the focus changes nothing and leaves the focus there.
#include "FormDriver.h"
#include "FormFixture.h"

#include "ui/Application.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/window/Unit1.h"

#include <QtTest/qtestspontaneevent.h>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>
#include <QWindow>

class WheelFocusTest : public QObject {
    Q_OBJECT

    FormFixture form;

private slots:
    void initTestCase() { SetUpApplication(); }

    void init() { QVERIFY(form.Open()); }

    void cleanup() { form.Close(); }

    void wheelOverThePicker_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<bool>("changesTheDate");  // by one step of its selected field
        QTest::newRow("picker focused") << "DateTimePicker1" << true;
        QTest::newRow("year edit focused") << "edLunarYear" << false;
        QTest::newRow("button focused") << "btnToLunar" << false;
    }

    void wheelOverThePicker() {
        QFETCH(QString, focused);
        QFETCH(bool, changesTheDate);
        form->findChild<QWidget*>(focused)->setFocus(Qt::TabFocusReason);
        QCOMPARE(FocusedControl(), focused);
        TDateTimePicker* picker = form->DateTimePicker1;
        const QPoint at = picker->mapTo(form.get(), picker->rect().center());
        QWheelEvent up(at, form->mapToGlobal(at), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        // As QTest delivers its key and mouse events: notify() keeps the spontaneous mark,
        // which sendEvent() clears.
        QSpontaneKeyEvent::setSpontaneous(&up);
        qApp->notify(form->windowHandle(), &up);
        QCOMPARE(PickerDate(*form) != QDate(2002, 9, 10), changesTheDate);
        QCOMPARE(FocusedControl(), focused);
    }
};

QTEST_MAIN(WheelFocusTest)
#include "WheelFocusTest.moc"
