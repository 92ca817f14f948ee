// The whole result copied as one line: Ctrl+Shift+C from any control of the window, and the
// item of the result labels' context menu, after 轉農曆 and after 轉西曆.
#include "FormDriver.h"
#include "FormFixture.h"

#include "ui/Application.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/window/Unit1.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <cstdint>

namespace {

// This marker goes on the clipboard before each copy. If a copy does nothing, the marker stays, so
// text left by an earlier row can't pass for a new result.
const QString kNotCopied = QStringLiteral("(nothing copied)");

// How the user copies: Ctrl+Shift+C with the focus on a control, or a label's context menu.
enum class TCopyBy : std::uint8_t { KeyInPicker, KeyInYear, KeyOnButton, LabelMenu, NoteMenu };

}  // namespace

// A QVariant can then hold a TCopyBy, which the test table's "by" column needs. The macro
// specialises a Qt template, so it stands at global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(TCopyBy)

class CopyResultTest : public QObject {
    Q_OBJECT

    FormFixture form;

    // Copies in the given way and leaves the check of the clipboard to the caller. A QVERIFY that
    // fails here records the failure but returns only from this method, so the calling test still
    // runs on to its own comparison.
    void Copy(TCopyBy by) {
        // The casts give the branches one common type. Both menu values also end up at the button,
        // without effect, since their branch returns before focus is used.
        QWidget* focus = by == TCopyBy::KeyInPicker ? static_cast<QWidget*>(form->DateTimePicker1)
                         : by == TCopyBy::KeyInYear ? static_cast<QWidget*>(form->edLunarYear)
                                                    : static_cast<QWidget*>(form->btnToLunar);
        if (by == TCopyBy::LabelMenu || by == TCopyBy::NoteMenu) {
            QLabel* label = by == TCopyBy::LabelMenu ? form->lblDayName : form->lblNote;
            const QPoint at = label->rect().center();
            // The event carries the label's centre twice, in the label's own coordinates and in
            // the screen's. sendEvent() delivers it at once, so the menu must be open when the
            // call returns. A menu run with exec() would block here instead.
            QContextMenuEvent open(QContextMenuEvent::Mouse, at, label->mapToGlobal(at));
            QApplication::sendEvent(label, &open);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            QVERIFY(menu->actions().contains(form->actCopyResult));
            QCOMPARE(form->actCopyResult->text(), QStringLiteral("複製全部結果"));
            // Triggering the action from code doesn't close the menu, so it is closed by hand. A
            // popup left open would take the input meant for the window.
            form->actCopyResult->trigger();
            menu->close();
            return;
        }
        // The key goes to whichever widget really holds the focus, which may be an inner editor of
        // the control. focusWidget() is null while no window of the program is active, so the form
        // must be active first.
        focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    }

private slots:
    void initTestCase() { SetUpApplication(); }
    // Runs before every data row, with cleanup() after it, so each row starts from a newly opened
    // form. nothingBeforeAConversion depends on this.
    void init() { QVERIFY(form.Open()); }
    void cleanup() { form.Close(); }

    // A row fills either the date or the four lunar columns and leaves the others empty. Values
    // must follow the order and types of the columns.
    void copiesTheWholeResult_data() {
        QTest::addColumn<bool>("toLunar");  // 轉農曆 on date, else 轉西曆 on year, month, day, leap
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<TCopyBy>("by");
        QTest::addColumn<QString>("line");
        // The solar term comes last, after "・". A day without a term or festival, as in leapDay,
        // ends at the day's name with no separator.
        const QString solstice =
            QStringLiteral("西曆 2001年6月21日 星期四，農曆 民國90年 五月 初一，辛巳年，生肖 蛇，乙卯日・夏至");
        const QString leapDay =
            QStringLiteral("西曆 2001年6月1日 星期五，農曆 民國90年 閏四月 初十，辛巳年，生肖 蛇，乙未日");
        // clang-format off
        QTest::newRow("轉農曆, a solar term, key in the picker")
            << true << QDate(2001, 6, 21) << "" << "" << "" << false << TCopyBy::KeyInPicker << solstice;
        QTest::newRow("轉農曆, key in 年") << true << QDate(2001, 6, 21) << "" << "" << "" << false
                                           << TCopyBy::KeyInYear << solstice;
        QTest::newRow("轉農曆, a leap month, key on a button")
            << true << QDate(2001, 6, 1) << "" << "" << "" << false << TCopyBy::KeyOnButton << leapDay;
        QTest::newRow("轉農曆, a leap month, the day's menu")
            << true << QDate(2001, 6, 1) << "" << "" << "" << false << TCopyBy::LabelMenu << leapDay;
        // There is no ROC year 0. 1 January 1912 falls in ROC year 1 by the Western calendar, but
        // the lunar new year hasn't come yet, so its lunar year is still 1911: year -1, written
        // 民國前1年.
        QTest::newRow("轉農曆, ROC year -1") << true << QDate(1912, 1, 1) << "" << "" << "" << false
            << TCopyBy::KeyInPicker
            << "西曆 1912年1月1日 星期一，農曆 民國前1年 十一月 十三，辛亥年，生肖 豬，丙子日";
        // The way back from 1 June 2001: month 4 with the leap flag means 閏四月, and the line must
        // equal that of the 轉農曆 rows.
        QTest::newRow("轉西曆, a leap month") << false << QDate() << "90" << "4" << "10" << true
                                              << TCopyBy::KeyInYear << leapDay;
        QTest::newRow("轉西曆, the table's first day, a festival") << false << QDate() << "-1" << "1" << "1"
            << false << TCopyBy::NoteMenu << "西曆 1911年1月30日 星期一，農曆 民國前1年 正月 初一，辛亥年，生肖 豬，庚子日・春節";
        // The date counted, with its own lunar date, not the one typed.
        QTest::newRow("轉西曆, a day past its month's end") << false << QDate() << "90" << "6" << "30" << false
            << TCopyBy::NoteMenu << "西曆 2001年8月19日 星期日，農曆 民國90年 七月 初一，辛巳年，生肖 蛇，甲寅日";
        // Month 13 of year 100 runs on into the next lunar year. The line keeps the Western date,
        // weekday and day name, but has no lunar date, year name or animal.
        QTest::newRow("轉西曆, past the table's last day") << false << QDate() << "100" << "13" << "1" << false
            << TCopyBy::KeyInPicker << "西曆 2012年1月23日 星期一，癸未日";
        // clang-format on
    }

    void copiesTheWholeResult() {
        QFETCH(bool, toLunar);
        QFETCH(QDate, date);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, leap);
        QFETCH(TCopyBy, by);
        if (toLunar) {
            form->DateTimePicker1->setDate(date);
            QTest::mouseClick(form->btnToLunar, Qt::LeftButton);
        } else {
            EnterLunarDate(*form, year, month, day, leap);
            QTest::mouseClick(form->btnToGregorian, Qt::LeftButton);
        }
        // Set after the conversion, so only the copy itself can replace the marker.
        QGuiApplication::clipboard()->setText(kNotCopied);
        Copy(by);
        QTEST(QGuiApplication::clipboard()->text(), "line");
    }

    // Before a conversion there is no result: the key copies nothing.
    void nothingBeforeAConversion() {
        QGuiApplication::clipboard()->setText(kNotCopied);
        Copy(TCopyBy::KeyInPicker);
        QCOMPARE(QGuiApplication::clipboard()->text(), kNotCopied);
        // The clipboard check alone would also pass if the key press had gone astray. The disabled
        // action shows that the copy was really unavailable.
        QVERIFY(!form->actCopyResult->isEnabled());
    }

    // A failed conversion keeps the result shown before, and so does the copy.
    void aFailureKeepsTheResult() {
        form->DateTimePicker1->setDate(QDate(2001, 6, 21));
        QTest::mouseClick(form->btnToLunar, Qt::LeftButton);
        // Year 101 is refused with a message box, unlike month 13 of year 100, which still
        // converts.
        EnterLunarDate(*form, "101", "1", "1", false);
        QVERIFY(ClickAndCloseMessageBox(form->btnToGregorian).Shown);
        // The message box took the activation from the form. Without waiting to get it back, there
        // might be no focus widget for the key press in Copy().
        form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
        QGuiApplication::clipboard()->setText(kNotCopied);
        Copy(TCopyBy::KeyInYear);
        // The beginning is enough to tell the kept result, 21 June 2001, from any other date.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("西曆 2001年6月21日 星期四，")));
    }
};

// The class with Q_OBJECT is defined in this source file, so its moc output has to be included at
// the end.
QTEST_MAIN(CopyResultTest)
#include "CopyResultTest.moc"
