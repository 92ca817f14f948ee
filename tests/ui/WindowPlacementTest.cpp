// The program's start as main runs it: the window shown in its normal state at 261, 107 when
// it fits there, else as near to it as keeps the window, its frame included, whole on the
// screen; the program ends with status 0 once the window is closed. Run on screens of
// several sizes and scale factors.
#include "FormDriver.h"

#include "ui/Application.h"
#include "ui/window/Unit1.h"

#include <QScreen>
#include <QTest>
#include <QTimer>

namespace {

constexpr int kWindowNotClosed = 3, kNotEndedAfterClose = 4;
constexpr int kEndMilliseconds = 3000;

// What the window was like once it was up, read while the program ran.
struct SeenAtStart {
    bool Active = false;
    Qt::WindowStates State;
    QRect Frame, Screen;
    QSize ClientSize;
    bool ClosedByCtrlW = false;
};

}  // namespace

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { SetUpApplication(); }

    void startsWholeOnItsScreenAndEndsWhenClosed() {
        SeenAtStart seen;
        QTimer once;  // runs inside the event loop that RunApplication starts
        once.setSingleShot(true);
        QTimer endWatch;  // a program that outlives its window ends here, failing the test
        endWatch.setSingleShot(true);
        endWatch.setInterval(kEndMilliseconds);
        connect(&endWatch, &QTimer::timeout, [] { QCoreApplication::exit(kNotEndedAfterClose); });
        connect(&once, &QTimer::timeout, [&seen, &endWatch] {
            seen.Active = Form1 && QTest::qWaitForWindowActive(Form1);
            if (!Form1) return;
            seen.State = Form1->windowState();
            seen.Frame = Form1->frameGeometry();
            seen.Screen = Form1->screen()->availableGeometry();
            seen.ClientSize = Form1->viewport()->size();
            CloseEvents closes;
            Form1->installEventFilter(&closes);
            QTest::keyClick(Form1, Qt::Key_W, Qt::ControlModifier);
            Form1->removeEventFilter(&closes);
            seen.ClosedByCtrlW = closes.Count == 1 && !Form1->isVisible();
            // A window only hidden would leave the run waiting for ever: it ends now, with
            // a status that fails the test.
            if (!seen.ClosedByCtrlW) QCoreApplication::exit(kWindowNotClosed);
            endWatch.start();
        });
        once.start(0);
        QCOMPARE(RunApplication(), 0);
        QVERIFY(seen.Active);
        QCOMPARE(seen.State, Qt::WindowNoState);
        const QRect& frame = seen.Frame;
        QVERIFY2(seen.Screen.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                                             .arg(frame.x())
                                                             .arg(frame.y())
                                                             .arg(frame.width())
                                                             .arg(frame.height())
                                                             .arg(seen.Screen.width())
                                                             .arg(seen.Screen.height())));
        const bool fits = frame.width() <= seen.Screen.right() + 1 - 261;
        QCOMPARE(frame.left(), fits ? 261 : seen.Screen.right() + 1 - frame.width());
        QCOMPARE(frame.top(), 107);
        QCOMPARE(seen.ClientSize, QSize(577, 200));
        QVERIFY(seen.ClosedByCtrlW);
        QCOMPARE(Form1, nullptr);  // the window is gone with the run
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
