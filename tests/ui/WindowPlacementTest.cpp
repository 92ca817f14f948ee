// Where the window starts: at 261, 107 when it fits there, else as near to it as keeps the
// window, its frame included, whole on the screen. Run on screens of several sizes and
// scale factors.
#include "ui/Unit1.h"

#include <QScreen>
#include <QTest>

class WindowPlacementTest : public QObject {
    Q_OBJECT

private slots:
    void startsWholeOnItsScreen() {
        TForm1 form;
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
        const QRect screen = form.screen()->availableGeometry();
        const QRect frame = form.frameGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("frame %1,%2 %3x%4 on a screen of %5x%6")
                                                        .arg(frame.x()).arg(frame.y())
                                                        .arg(frame.width()).arg(frame.height())
                                                        .arg(screen.width()).arg(screen.height())));
        const bool fits = frame.width() <= screen.right() + 1 - 261;
        QCOMPARE(frame.left(), fits ? 261 : screen.right() + 1 - frame.width());
        QCOMPARE(frame.top(), 107);
        QCOMPARE(form.viewport()->size(), QSize(577, 200));
    }
};

QTEST_MAIN(WindowPlacementTest)
#include "WindowPlacementTest.moc"
