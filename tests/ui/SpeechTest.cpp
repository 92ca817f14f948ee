// What the window asks a screen reader to speak, caught as the accessibility bridge receives
// it: the whole result after each 轉農曆 and 轉西曆, again at each press; nothing for a
// failure; the picker's date once the keys that changed it have stopped, once. And the lunar
// edits' text as a screen reader reads it: one run of attributes over the whole value.
#include "FormDriver.h"
#include "FormFixture.h"
#include "SpokenLines.h"

#include "ui/accessibility/PickerSpeech.h"
#include "ui/Application.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/window/Unit1.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <memory>
#include <utility>

namespace {

// The picker's date spoken in full, by Qt's Traditional Chinese weekday names.
QString DateLine(const QDate& date) {
    return QLocale(QLocale::Chinese, QLocale::TraditionalChineseScript, QLocale::Taiwan)
        .toString(date, QStringLiteral("yyyy年M月d日 dddd"));
}

// Whether the picker's quiet time is over, waited for if a changed date waits for its end:
// after it, the picker speaks nothing more until its date changes again.
bool QuietTimeOver(TDateTimePicker* picker) {
    auto* speech = picker->findChild<TPickerSpeech*>();
    QSignalSpy ended(speech, &TPickerSpeech::QuietTimeEnded);
    return !speech->Waiting() || ended.wait(3000);
}

}  // namespace

class SpeechTest : public QObject {
    Q_OBJECT

    FormFixture form;
    std::unique_ptr<TSpokenLines> spoken;

private slots:
    void initTestCase() {
        SetUpApplication();
        spoken = std::make_unique<TSpokenLines>();
    }

    void init() {
        QVERIFY(form.Open());
        spoken->Lines.clear();
    }

    void cleanup() { form.Close(); }

    // The result, then the line under it: the day's 干支 and its solar term or festival.
    void toLunarSpeaksTheWholeResult_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("shown");
        QTest::newRow("start") << QDate(2002, 9, 10) << "農曆 民國91年 八月 初四，壬午年，生肖 馬。辛巳日"
                               << "辛巳日";
        QTest::newRow("first of a month, a solar term")
            << QDate(2001, 6, 21) << "農曆 民國90年 五月 初一，辛巳年，生肖 蛇。乙卯日，夏至"
            << "乙卯日・夏至";
        QTest::newRow("leap month") << QDate(2001, 6, 1) << "農曆 民國90年 閏四月 初十，辛巳年，生肖 蛇。乙未日"
                                    << "乙未日";
        QTest::newRow("ROC year -1") << QDate(1912, 1, 1) << "農曆 民國前1年 十一月 十三，辛亥年，生肖 豬。丙子日"
                                     << "丙子日";
        QTest::newRow("last day") << QDate(2011, 12, 31) << "農曆 民國100年 十二月 初七，辛卯年，生肖 兔。庚申日"
                                  << "庚申日";
    }

    void toLunarSpeaksTheWholeResult() {
        QFETCH(QDate, date);
        QFETCH(QString, line);
        form->DateTimePicker1->setDate(date);
        QTest::mouseClick(form->btnToLunar, Qt::LeftButton);
        QTest::mouseClick(form->btnToLunar, Qt::LeftButton);  // the same result, spoken again
        QCOMPARE(spoken->Lines, QStringList({line, line}));
        QTEST(form->lblNote->text(), "shown");
    }

    void toGregorianSpeaksTheDateAndWeekday_data() {
        // clang-format off
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QString>("line");
        QTest::newRow("leap day") << "89" << "1" << "25" << false << "西曆 2000年2月29日 星期二。丁巳日";
        QTest::newRow("leap month") << "90" << "4" << "10" << true << "西曆 2001年6月1日 星期五。乙未日";
        QTest::newRow("ROC year -1") << "-1" << "11" << "13" << false << "西曆 1912年1月1日 星期一。丙子日";
        QTest::newRow("last of the table") << "100" << "12" << "29" << false << "西曆 2012年1月22日 星期日。壬午日，除夕";
        // clang-format on
    }

    void toGregorianSpeaksTheDateAndWeekday() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, leap);
        QFETCH(QString, line);
        EnterLunarDate(*form, year, month, day, leap);
        QTest::mouseClick(form->btnToGregorian, Qt::LeftButton);
        QTest::mouseClick(form->btnToGregorian, Qt::LeftButton);
        QVERIFY(QuietTimeOver(form->DateTimePicker1));  // and the picker, which has no focus, says nothing
        QCOMPARE(spoken->Lines, QStringList({line, line}));
    }

    // A lunar date that does not exist: the date counted, and after it what the count did and
    // the day's 干支, which the line under the results shows until the next conversion; after
    // the longest notes, which leave no room for it, the line's tooltip.
    void toGregorianSpeaksTheNote_data() {
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("ganzhi");
        QTest::addColumn<bool>("ganzhiShown");
        QTest::newRow("past the month's end") << "90"
                                              << "6"
                                              << "30" << false << "西曆 2001年8月19日 星期日"
                                              << "民國90年六月只有29天：六月三十日算作七月初一"
                                              << "甲寅日" << true;
        QTest::newRow("no leap month") << "91"
                                       << "8"
                                       << "12" << true << "西曆 2002年9月18日 星期三"
                                       << "民國91年沒有閏月：閏月未計"
                                       << "己丑日" << true;
        QTest::newRow("a long note") << "4"
                                     << "12"
                                     << "30" << true << "西曆 1916年2月3日 星期四"
                                     << "民國4年沒有閏月，十二月只有29天：閏十二月三十日算作次年正月初一"
                                     << "庚午日・春節" << false;
    }

    void toGregorianSpeaksTheNote() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, leap);
        QFETCH(QString, line);
        QFETCH(QString, note);
        QFETCH(QString, ganzhi);
        QFETCH(bool, ganzhiShown);
        EnterLunarDate(*form, year, month, day, leap);
        QTest::mouseClick(form->btnToGregorian, Qt::LeftButton);
        QString spokenDay = ganzhi;
        QCOMPARE(spoken->Lines, QStringList({line + QStringLiteral("。") + note + QStringLiteral("。") +
                                             spokenDay.replace(QStringLiteral("・"), QStringLiteral("，"))}));
        const QString whole = note + QStringLiteral("　") + ganzhi;
        QCOMPARE(form->lblNote->text(), ganzhiShown ? whole : note);
        QCOMPARE(form->lblNote->toolTip(), whole);
        QVERIFY(form->lblNote->isVisible());
        QTest::mouseClick(form->btnToLunar, Qt::LeftButton);
        QCOMPARE(form->lblNote->text(), ganzhi);  // the note goes; the same day's 干支 stays
    }

    // A pasted text that is no date says why, aloud, and changes nothing.
    void refusedPasteIsSpoken_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("line");
        QTest::newRow("picker, a lunar date") << "DateTimePicker1"
                                              << "臘月廿三"
                                              << "這是農曆日期：請貼到「年」「月」「日」欄";
        QTest::newRow("年, two years of a name") << "edLunarYear"
                                                 << "丙辰年八月十二日"
                                                 << "丙辰年可以是民國5年或民國65年：請寫明民國年";
        QTest::newRow("日, a Gregorian date") << "edLunarDay"
                                              << "西元2001年6月21日"
                                              << "這是西曆日期：請貼到「西曆」欄";
    }

    void refusedPasteIsSpoken() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, line);
        EnterLunarDate(*form, "90", "4", "10", true);
        const FormState before = StateOf(*form);
        spoken->Lines.clear();
        auto* target = form->findChild<QWidget*>(control);
        target->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(spoken->Lines, QStringList({line}));
        QCOMPARE(form->lblNote->text(), line);
        QCOMPARE(StateOf(*form), before);
    }

    // The error box speaks for itself; no result line is spoken.
    void aFailureSpeaksNoResult_data() {
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("year");
        QTest::addColumn<bool>("toLunar");
        QTest::newRow("轉農曆 out of range") << QDate(2012, 1, 1) << "91" << true;
        QTest::newRow("轉西曆 no integer") << QDate(2002, 9, 10) << "abc" << false;
        QTest::newRow("轉西曆 year out of range") << QDate(2002, 9, 10) << "101" << false;
    }

    void aFailureSpeaksNoResult() {
        QFETCH(QDate, date);
        QFETCH(QString, year);
        QFETCH(bool, toLunar);
        form->DateTimePicker1->setDate(date);
        EnterLunarDate(*form, year, "1", "1", false);
        spoken->Lines.clear();
        QVERIFY(ClickAndCloseMessageBox(toLunar ? form->btnToLunar : form->btnToGregorian).Shown);
        QVERIFY(QuietTimeOver(form->DateTimePicker1));
        QCOMPARE(spoken->Lines, QStringList());
    }

    // Keys that change the picker's date: its new date is spoken once, when they stop.
    void pickerSpeaksItsDateOnceTheKeysStop_data() {
        QTest::addColumn<QString>("keys");  // typed text, or the names of keys
        QTest::newRow("Up") << "Up";
        QTest::newRow("Down") << "Down";
        QTest::newRow("Page Up") << "PageUp";
        QTest::newRow("Page Down") << "PageDown";
        QTest::newRow("Up held") << "Up Up Up Up Up";
        QTest::newRow("typed date") << "typed";
    }

    void pickerSpeaksItsDateOnceTheKeysStop() {
        QFETCH(QString, keys);
        TDateTimePicker* picker = form->DateTimePicker1;
        picker->setFocus(Qt::TabFocusReason);
        const QDate before = picker->date();
        const QMap<QString, Qt::Key> named = {
            {"Up", Qt::Key_Up}, {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"PageDown", Qt::Key_PageDown}};
        if (named.contains(keys.split(u' ').front())) {
            for (const QString& key : keys.split(u' ')) QTest::keyClick(QApplication::focusWidget(), named[key]);
        } else {
            // 21 June 2001 in the order and form that the picker shows (the locale's).
            for (const QChar c : QDate(2001, 6, 21).toString(picker->displayFormat()))
                QTest::keyClick(QApplication::focusWidget(), c.toLatin1(), Qt::NoModifier, 30);
        }
        QVERIFY(picker->date() != before);
        QVERIFY(QuietTimeOver(picker));  // spoken once, and nothing more to come
        QCOMPARE(spoken->Lines, QStringList({DateLine(picker->date())}));
    }

    // Tabbing into an edit holding 90 must read 90, not 9: one run of no attributes over
    // the whole text, at every offset.
    void editsReportOneAttributeRun_data() {
        // clang-format off
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QTest::newRow("年 90") << "edLunarYear" << "90" << "年";
        QTest::newRow("年 -1") << "edLunarYear" << "-1" << "年";
        QTest::newRow("月 12") << "edLunarMonth" << "12" << "月";
        QTest::newRow("日 empty") << "edLunarDay" << "" << "日";
        // clang-format on
    }

    void editsReportOneAttributeRun() {
        QFETCH(QString, edit);
        QFETCH(QString, text);
        auto* shown = form->findChild<QLineEdit*>(edit);
        shown->setText(text);
        form->DateTimePicker1->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        while (QApplication::focusWidget() != shown) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(shown);
        QAccessibleTextInterface* read = accessible->textInterface();
        QVERIFY(read);
        QCOMPARE(read->text(0, read->characterCount()), text);
        int start = -1, end = -1;
        read->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));  // selected whole by Tab
        for (int offset = 0; offset <= text.size(); ++offset) {
            QCOMPARE(read->attributes(offset, &start, &end), QString());
            QCOMPARE(std::pair(start, end), std::pair(0, int(text.size())));
        }
        QCOMPARE(accessible->role(), QAccessible::EditableText);
        QVERIFY(accessible->state().editable);
        QTEST(accessible->text(QAccessible::Name), "name");
    }

    // Why the window's edits are marked (ui/accessibility/EditAccessibility.h): Qt's own edit
    // reports an empty run at each offset. Once a Qt version reports a run over the text,
    // this fails there, and the mark may be left out for that version.
    void qtsOwnEditStillReportsEmptyRuns() {
        QLineEdit plain(QStringLiteral("90"), form.get());
        QAccessibleTextInterface* read = QAccessible::queryAccessibleInterface(&plain)->textInterface();
        QVERIFY(read);
        int start = -1, end = -1;
        read->attributes(1, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(1, 1));
    }
};

QTEST_MAIN(SpeechTest)
#include "SpeechTest.moc"
