// The two conversions, driven by clicks and typing, and the message boxes of their failures.
#include "FormDriver.h"
#include "FormFixture.h"

#include "ui/Application.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/QtTranslations.h"
#include "ui/window/LunarDatePaste.h"
#include "ui/window/Unit1.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>

#include <memory>

namespace {

// Expected for dates on both sides of the range, 31 December 1911 as well as 1 January 2012,
// although its words name only the later limit.
const QString kGregorianRange = QStringLiteral("農曆轉換只能處理民國100年（西元2011年）以前的日期!");
// The years run from -1 straight to 1, so 0 is refused with this message just as -2 and 101 are.
const QString kLunarYearRange = QStringLiteral("農曆年份超出範圍（民國前1年至民國100年）!");
const QString kLunarMonthRange = QStringLiteral("農曆月份超出範圍!");

// 11:39:29.940, the time of day the picker starts with.
constexpr double kStartTimeOfDay = (11 * 3600 + 39 * 60 + 29.94) / 86400;

// The text goes in as it was typed, blanks and markup included, because the box has to quote it
// unchanged. An empty text leaves two quotes with nothing between them.
QString NotAnInteger(const QString& text) { return QStringLiteral("'%1' is not a valid integer value.").arg(text); }

// Counted in days, as the picker's value is. It is the tolerance for comparing times of day:
// taking the whole days off a double leaves a rounding error far below a millisecond, but seldom
// an exact match.
constexpr double kOneMillisecond = 1.0 / 86'400'000;

// The cast cuts toward zero: 37509.5 gives 0.5, while a negative value gives a negative fraction,
// -1.25 becoming -0.25.
double TimeOfDay(double value) { return value - static_cast<long long>(value); }

// The faces that draw a text in a font, in the order of the text.
QStringList FacesOf(const QFont& font, const QString& text) {
    // A QFont is only a request: where its family lacks a character, Qt draws that character from
    // another face. So the text is really laid out and the faces are read from the glyph runs. The
    // line has to be created between beginLayout and endLayout, for without a line there are no
    // runs to read.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QStringList faces;
    // One entry for each run, so a face comes up again when the text returns to it. Two results
    // are equal only if the same faces draw the text in the same order.
    for (const QGlyphRun& run : layout.glyphRuns()) faces += run.rawFont().familyName();
    return faces;
}

}  // namespace

// Each test sets the picker or the edits, clicks one of the two buttons through ExpectSuccess or
// ExpectFailure, and then reads the window. QTest calls init and cleanup around every data row, so
// each row starts with a newly opened form in `form` and no row sees another's results. The
// application name, the default locale and installed translators outlive the form: a test that
// changes one of them has to undo it.
class ConversionTest : public QObject {
    Q_OBJECT

    FormFixture form;

    // Reads the date back, so a picker that clamped or refused it fails here and not later as a
    // wrong conversion. In this and the other helpers a failed check returns from the helper only:
    // the test is marked as failed, but its caller runs on.
    void ShowOnPicker(const QDate& date) {
        form->DateTimePicker1->setDate(date);
        QCOMPARE(PickerDate(*form), date);
    }

    // Clicks a button whose handler must fail, and checks the box and the untouched window.
    void ExpectFailure(QPushButton* button, const QString& message) {
        // Taken before the click, to be compared twice at the end: with the state recorded along
        // with the box, and with the window once the box is gone. A handler that filled some
        // fields before it failed would show up there.
        const FormState before = StateOf(*form);
        const SeenMessageBox box = ClickAndCloseMessageBox(button);
        // Comes first because the other fields describe a box, and mean nothing if none appeared.
        QVERIFY(box.Shown);
        // A message too long to show whole is shown in part, and whole in the details.
        QCOMPARE(box.DetailedText.isEmpty() ? box.Text : box.DetailedText, message);
        QCOMPARE(box.ReadText, box.Text);  // as plain text, whatever it holds
        QVERIFY(box.BoxOnScreen);
        QVERIFY(box.OkButtonOnScreen);
        // The name that initTestCase sets. A test that changes the application name must put it
        // back, or this check fails in the tests after it.
        QCOMPARE(box.Title, QStringLiteral("lunarconv"));
        QCOMPARE(box.Icon, QMessageBox::Critical);
        QCOMPARE(box.ButtonCount, box.DetailedText.isEmpty() ? 1 : 2);  // OK, and the details' button
        QVERIFY(box.HasOkButton);
        QCOMPARE(box.OkText, QStringLiteral("OK"));
        QVERIFY(box.AccessibleAsAlert);
        QCOMPARE(box.WindowBehind, before);
        QCOMPARE(StateOf(*form), before);
    }

    // Success is only the absence of a box, whose text is printed if one does appear. What the
    // conversion wrote is for the caller to check.
    void ExpectSuccess(QPushButton* button) {
        const SeenMessageBox box = ClickAndCloseMessageBox(button);
        QVERIFY2(!box.Shown, qPrintable(box.Text));
    }

private slots:
    void initTestCase() {
        // As Qt names it when started as "lunarconv".
        QCoreApplication::setApplicationName(QStringLiteral("lunarconv"));
        // Set before any widget exists, because a widget takes the default locale when it is
        // created. It keeps the results from depending on the locale of the machine that runs the
        // test.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        SetUpApplication();
    }

    // If the form does not open, QTest skips the test function for that row, so the tests can use
    // `form` without checking it.
    void init() { QVERIFY(form.Open()); }

    void cleanup() { form.Close(); }

    void toLunar_data() {
        // clang-format off
        QTest::addColumn<QDate>("before");  // converted first, so that its marks are there
        QTest::addColumn<QDate>("date");    // null: the picker as at start
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("yearName");
        QTest::addColumn<QString>("monthName");
        QTest::addColumn<QString>("dayName");
        QTest::addColumn<QString>("horoscope");
        QTest::addColumn<bool>("leapMonth");

        // Two null dates leave the picker alone, so this converts its start date, 10 September
        // 2002: 2002 - 1911 = 91.
        QTest::newRow("at start") << QDate() << QDate() << "91" << "8" << "4" << "壬午" << "八月"
                                  << "初四" << "馬" << false;
        // Lunar 2001 has two fourth months. The month edit shows 4 for both, so only the tick and
        // the 閏 before the name tell them apart.
        QTest::newRow("leap month of 2001") << QDate() << QDate(2001, 6, 1) << "90" << "4" << "10"
                                            << "辛巳" << "閏 四月" << "初十" << "蛇" << true;
        // The first conversion ticks the box and writes 閏 before the month. The second has to take
        // both away again, not merely leave them unset.
        QTest::newRow("month after the leap month clears its marks")
            << QDate(2001, 6, 1) << QDate(2001, 6, 21) << "90" << "5" << "1" << "辛巳" << "五月"
            << "初一" << "蛇" << false;
        // 1 January 1912 still belongs to the lunar year that began in 1911. That is the year
        // before 1, which the edit shows as -1, never as 0.
        QTest::newRow("first day of 1912, lunar year before 1")
            << QDate() << QDate(1912, 1, 1) << "-1" << "11" << "13" << "辛亥" << "十一月" << "十三"
            << "豬" << false;
        // The last date accepted: toLunarOutOfRange has the day after it refused.
        QTest::newRow("last day of 2011") << QDate() << QDate(2011, 12, 31) << "100" << "12" << "7"
                                          << "辛卯" << "十二月" << "初七" << "兔" << false;
        // clang-format on
    }

    void toLunar() {
        QFETCH(QDate, before);
        QFETCH(QDate, date);
        // The results of the first date stay in the window, so anything that the second conversion
        // fails to overwrite or clear shows up in the checks below.
        if (before.isValid()) {
            ShowOnPicker(before);
            ExpectSuccess(form->btnToLunar);
        }
        // A null QDate is not valid, so the row at start converts whatever the picker opened with.
        if (date.isValid()) ShowOnPicker(date);

        ExpectSuccess(form->btnToLunar);

        // QTEST compares with the named column of the current row, which is why these columns are
        // not fetched above.
        QTEST(form->edLunarYear->text(), "year");
        QTEST(form->edLunarMonth->text(), "month");
        QTEST(form->edLunarDay->text(), "day");
        QTEST(form->lblYearName->text(), "yearName");
        QTEST(form->lblMonthName->text(), "monthName");
        QTEST(form->lblDayName->text(), "dayName");
        QTEST(form->lblHoroscope->text(), "horoscope");
        QTEST(form->chkLeapMonth->isChecked(), "leapMonth");
    }

    void toLunarOutOfRange_data() {
        QTest::addColumn<QDate>("date");
        // This day and the next row's lie one day outside the first and last dates that toLunar
        // has accepted, so together they fix both ends of the range.
        QTest::newRow("last day of 1911") << QDate(1911, 12, 31);
        QTest::newRow("first day of 2012") << QDate(2012, 1, 1);
        // ShowOnPicker checks that the date was taken, so this row and the next also prove that
        // the picker itself reaches far beyond what can be converted.
        QTest::newRow("picker's first day") << QDate(1752, 9, 14);
        QTest::newRow("picker's last day") << QDate(9999, 12, 31);
    }

    void toLunarOutOfRange() {
        QFETCH(QDate, date);
        ExpectSuccess(form->btnToLunar);  // fills the window, which the failure must keep
        ShowOnPicker(date);
        ExpectFailure(form->btnToLunar, kGregorianRange);
    }

    void toGregorian_data() {
        // clang-format off
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("leapMonth");
        QTest::addColumn<QDate>("date");
        QTest::newRow("start date") << "91" << "8" << "4" << false << QDate(2002, 9, 10);
        // The same three numbers as in the next row: only the tick moves the result, from 2 May to
        // 1 June.
        QTest::newRow("leap month") << "90" << "4" << "10" << true << QDate(2001, 6, 1);
        QTest::newRow("regular month of the same number") << "90" << "4" << "10" << false
                                                          << QDate(2001, 5, 2);
        // 31 December 2011 is day 7 of this month, so day 29 comes 22 days later, on 22 January
        // 2012. The Gregorian limit of the other conversion does not hold here.
        QTest::newRow("last record, into 2012") << "100" << "12" << "29" << false << QDate(2012, 1, 22);
        QTest::newRow("lunar year before 1") << "-1" << "11" << "13" << false << QDate(1912, 1, 1);
        // clang-format on
    }

    // Only the picker changes: the edits keep the typed text, names and box stay as they were.
    void toGregorian() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, leapMonth);
        QFETCH(QDate, date);
        // No row gives this date, so the picker has to move in each of them. Converting it also
        // fills the names, which must then outlast the second conversion.
        ShowOnPicker(QDate(2005, 3, 3));
        ExpectSuccess(form->btnToLunar);
        EnterLunarDate(*form, year, month, day, leapMonth);
        // Taken after the typing, so that the typed edits and the tick belong to what must stay
        // the same.
        const FormState before = StateOf(*form);

        ExpectSuccess(form->btnToGregorian);

        QCOMPARE(PickerDate(*form), date);
        // The conversion replaces the day only: the picker keeps the time of day it started with.
        QVERIFY(qAbs(TimeOfDay(form->DateTimePicker1->DateTime()) - kStartTimeOfDay) < kOneMillisecond);
        // The picker's value is copied from the picker, since its date and time were checked just
        // above. The comparison is then about everything else in the window.
        FormState expected = before;
        expected.PickerValue = form->DateTimePicker1->DateTime();
        QCOMPARE(StateOf(*form), expected);
    }

    void toLunarThenBack_data() {
        QTest::addColumn<QDate>("date");
        QTest::newRow("leap month of 2001") << QDate(2001, 6, 1);
        QTest::newRow("start date") << QDate(2002, 9, 10);
        // The last day of lunar year -1: the lunar year 1 begins on 18 February 1912.
        QTest::newRow("lunar year before 1") << QDate(1912, 2, 17);
        QTest::newRow("first lunar day of 2011's year") << QDate(2011, 2, 3);
    }

    // The second click reads what the first one wrote, the leap tick included. Without the tick, 1
    // June 2001 would come back as 2 May.
    void toLunarThenBack() {
        QFETCH(QDate, date);
        ShowOnPicker(date);
        ExpectSuccess(form->btnToLunar);
        ExpectSuccess(form->btnToGregorian);
        QCOMPARE(PickerDate(*form), date);
    }

    // The two ranges do not end together: lunar year 100 runs on into January 2012, while the way
    // back stops at 31 December 2011. A date reached from the lunar side can therefore be refused
    // on the return.
    void beyondTheLastRecordThenBack() {
        EnterLunarDate(*form, QStringLiteral("100"), QStringLiteral("12"), QStringLiteral("29"), false);
        ExpectSuccess(form->btnToGregorian);
        QCOMPARE(PickerDate(*form), QDate(2012, 1, 22));
        ExpectFailure(form->btnToLunar, kGregorianRange);
    }

    void integerTexts_data() {
        // clang-format off
        QTest::addColumn<QString>("yearText");
        QTest::addColumn<QString>("monthText");
        QTest::addColumn<QString>("message");  // empty: accepted as the year 91
        QTest::newRow("plain") << "91" << "8" << "";
        QTest::newRow("leading blanks") << "  91" << "8" << "";
        QTest::newRow("plus sign") << "+91" << "8" << "";
        QTest::newRow("leading zero") << "091" << "8" << "";
        // Hexadecimal, as in the next two rows: 5B is 5 × 16 + 11 = 91.
        QTest::newRow("dollar hex") << "$5B" << "8" << "";
        QTest::newRow("x hex") << "x5B" << "8" << "";
        QTest::newRow("0x hex, lower case") << "0x5b" << "8" << "";
        QTest::newRow("trailing blank") << "91 " << "8" << NotAnInteger("91 ");
        QTest::newRow("blank inside") << "9 1" << "8" << NotAnInteger("9 1");
        QTest::newRow("negative hex") << "-$5B" << "8" << NotAnInteger("-$5B");
        QTest::newRow("fraction") << "1.5" << "8" << NotAnInteger("1.5");
        QTest::newRow("Chinese numerals") << "九十一" << "8" << NotAnInteger("九十一");
        // One more than 2147483647, the largest signed 32-bit integer. It is refused as no integer
        // at all, not as a year out of range.
        QTest::newRow("past 32 bits") << "2147483648" << "8" << NotAnInteger("2147483648");
        QTest::newRow("empty") << "" << "8" << QStringLiteral("'' is not a valid integer value.");
        // Both texts are bad, and the message quotes the empty one: the year is read first and its
        // failure ends the conversion.
        QTest::newRow("year refused before month") << "" << "abc" << NotAnInteger("");
        QTest::newRow("month refused after year") << "91" << "abc" << NotAnInteger("abc");
        // Read as rich text, this would show a bold x without its tags, and the next row's text
        // would show as <9. ExpectFailure compares what the box displays with its text, which
        // catches both.
        QTest::newRow("markup") << "<b>x</b>" << "8" << NotAnInteger("<b>x</b>");
        QTest::newRow("markup of a character") << "&lt;9" << "8" << NotAnInteger("&lt;9");
        // clang-format on
    }

    void integerTexts() {
        QFETCH(QString, yearText);
        QFETCH(QString, monthText);
        QFETCH(QString, message);
        ExpectSuccess(form->btnToLunar);  // 91, 8, 4 for the start date
        // Moves the picker off the start date, so that finding 10 September 2002 there at the end
        // is the work of the conversion.
        ShowOnPicker(QDate(2001, 6, 1));
        TypeInto(form->edLunarYear, yearText);
        TypeInto(form->edLunarMonth, monthText);
        // The edit holds the text as typed, with nothing filtered out, so a refusal comes from the
        // conversion and not from the edit.
        QCOMPARE(form->edLunarYear->text(), yearText);

        if (message.isEmpty()) {
            ExpectSuccess(form->btnToGregorian);
            QCOMPARE(PickerDate(*form), QDate(2002, 9, 10));
        } else {
            ExpectFailure(form->btnToGregorian, message);
        }
    }

    void lunarDateRefused_data() {
        // clang-format off
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("message");
        QTest::newRow("year 0") << "0" << "1" << "1" << kLunarYearRange;
        QTest::newRow("year 101") << "101" << "1" << "1" << kLunarYearRange;
        // The first year below the range, since toGregorian has -1 accepted.
        QTest::newRow("year -2") << "-2" << "1" << "1" << kLunarYearRange;
        QTest::newRow("month 14") << "91" << "14" << "1" << kLunarMonthRange;
        // Day 1 of this month is 18 February 1912, the 49th day of that year. Day -48 lies 49 days
        // earlier, on day 0 of the year, which is no date, so the box shows the message of the
        // date encoding.
        QTest::newRow("date before 1 January") << "1" << "1" << "-48"
                                               << QStringLiteral("Invalid argument to date encode.");
        // clang-format on
    }

    void lunarDateRefused() {
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(QString, message);
        ExpectSuccess(form->btnToLunar);
        EnterLunarDate(*form, year, month, day, false);
        ExpectFailure(form->btnToGregorian, message);
    }

    // A text pasted into the year edit, at the caret behind the edit's own text `before`.
    // A lunar date as records write it, pasted into any of 年, 月 and 日, fills all three and
    // 閏月; a month and day alone leave 年. 轉西曆 then gives its day.
    void pastedLunarDate_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("month");
        QTest::addColumn<QString>("day");
        QTest::addColumn<bool>("leap");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("note");  // the line under the results after the paste
        // 65 + 1911 = 1976, which had two eighth months. The same day of the regular one is 5
        // September, 30 days earlier, as the row with the sexagenary year shows.
        QTest::newRow("a leap month, into 月") << "edLunarMonth"
                                               << "民國六十五年閏八月十二日"
                                               << "65"
                                               << "8"
                                               << "12" << true << QDate(1976, 10, 5) << "";
        // 宣統三年 is 1911, the year before 民國 1, and so becomes -1.
        QTest::newRow("宣統, into 年") << "edLunarYear"
                                       << "宣統三年八月十九日"
                                       << "-1"
                                       << "8"
                                       << "19" << false << QDate(1911, 10, 10) << "";
        QTest::newRow("a sexagenary year, into 日") << "edLunarDay"
                                                    << "民國六十五年歲次丙辰八月十二日"
                                                    << "65"
                                                    << "8"
                                                    << "12" << false << QDate(1976, 9, 5) << "";
        // 臘月 is the twelfth month and 廿三 is 23. The year 90 was in the edit already, and the end
        // of that lunar year falls in 2002.
        QTest::newRow("month and day alone") << "edLunarDay"
                                             << "臘月廿三"
                                             << "90"
                                             << "12"
                                             << "23" << false << QDate(2002, 2, 4) << "";
        QTest::newRow("numbers, full width") << "edLunarYear"
                                             << "６５／８／１２"
                                             << "65"
                                             << "8"
                                             << "12" << false << QDate(1976, 9, 5) << "";
        QTest::newRow("a tombstone's date, its sexagenary year and words after it, into 年")
            << "edLunarYear"
            << "民國四十年辛卯八月十五日吉旦敬立"
            << "40"
            << "8"
            << "15" << false << QDate(1951, 9, 15) << "已略過日期旁的「吉旦」「敬立」";
        // The formal numerals are read by place like the plain ones: 伍拾柒 is 5 × 10 + 7 = 57, and
        // 57 + 1911 = 1968.
        QTest::newRow("大寫, a leap month, into 日") << "edLunarDay"
                                                     << "民國伍拾柒年閏柒月初貳日"
                                                     << "57"
                                                     << "7"
                                                     << "2" << true << QDate(1968, 8, 25) << "";
    }

    void pastedLunarDate() {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QFETCH(QString, year);
        QFETCH(QString, month);
        QFETCH(QString, day);
        QFETCH(bool, leap);
        QFETCH(QDate, date);
        QFETCH(QString, note);
        // The tick is on beforehand, so a row without a leap month proves that the paste takes it
        // off. The 90 is what the row with month and day alone must keep.
        EnterLunarDate(*form, "90", "4", "10", true);
        auto* edit = form->findChild<QLineEdit*>(control);
        edit->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->lblNote->text(), note);
        QCOMPARE(form->edLunarYear->text(), year);
        QCOMPARE(form->edLunarMonth->text(), month);
        QCOMPARE(form->edLunarDay->text(), day);
        QCOMPARE(form->chkLeapMonth->isChecked(), leap);
        ExpectSuccess(form->btnToGregorian);
        QCOMPARE(PickerDate(*form), date);
    }

    // A date pasted into the picker with words of a record around it: the date is set and the
    // line under the results names the words left aside; without such words it stays as it was.
    void pastedDateNote_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("note");
        QTest::newRow("a word after") << "民國五十年三月五日生" << QDate(1961, 3, 5) << "已略過日期旁的「生」";
        // The note quotes the words without the colon that follows them.
        QTest::newRow("a word before") << "出生日期：1961/3/5" << QDate(1961, 3, 5) << "已略過日期旁的「出生日期」";
        QTest::newRow("no words") << "1961/3/5" << QDate(1961, 3, 5) << "";
    }
    void pastedDateNote() {
        QFETCH(QString, text);
        QFETCH(QDate, date);
        QFETCH(QString, note);
        // Emptied first, so a note found afterwards comes from this paste.
        form->lblNote->clear();
        form->DateTimePicker1->setFocus();
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(form->DateTimePicker1, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->DateTimePicker1->date(), date);
        QCOMPARE(form->lblNote->text(), note);
    }

    // The edits' context menu pastes as Ctrl+V does.
    void contextMenuPaste() {
        QGuiApplication::clipboard()->setText(QStringLiteral("臘月廿三"));
        form->edLunarMonth->setFocus();
        QContextMenuEvent open(QContextMenuEvent::Keyboard, QPoint(5, 5),
                               form->edLunarMonth->mapToGlobal(QPoint(5, 5)));
        // sendEvent returns only when the handler does, so the menu has to open without blocking.
        // The wait below then picks it up as the active popup.
        QApplication::sendEvent(form->edLunarMonth, &open);
        QMenu* menu = nullptr;
        QVERIFY(QTest::qWaitFor(
            [&] { return (menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr; }));
        QAction* paste = TLunarDatePaste::PasteAction(*menu);
        QVERIFY(paste);
        // Triggering the action in code does not close the menu as a click would, hence the close
        // that follows.
        paste->trigger();
        menu->close();
        QCOMPARE(form->edLunarMonth->text(), QStringLiteral("12"));
        QCOMPARE(form->edLunarDay->text(), QStringLiteral("23"));
    }

    void pastedYear_data() {
        // clang-format off
        QTest::addColumn<QString>("before");
        QTest::addColumn<int>("caret");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("year");     // the edit's text after the paste
        QTest::addColumn<int>("caretAfter");   // where the caret stands after the paste
        QTest::addColumn<QString>("message");  // empty: accepted as the year 90
        QTest::addColumn<bool>("refused");     // read as no date, and said so
        const QString none;
        // Only the text before the first line break goes in, here and in the next three rows. When
        // the break comes first, that text is empty and the edit stays as it was.
        QTest::newRow("line break behind") << "" << 0 << "90\n" << "90" << 2 << none << false;
        QTest::newRow("Windows line break, then more") << "" << 0 << "90\r\nabc" << "90" << 2 << none << false;
        QTest::newRow("line break in front") << "" << 0 << "\n90" << "" << 0 << NotAnInteger("") << false;
        // The 9 goes in before the 0 and makes 90, the caret stopping between them. The 5 behind
        // the break is dropped.
        QTest::newRow("into the middle") << "0" << 0 << "9\n5" << "90" << 1 << none << false;
        // Fewer than the 32,767 characters that a QLineEdit holds by default, so all of them
        // arrive. The message quoting them is too long for the box, and ExpectFailure finds it
        // whole in the details.
        const QString nines(30'000, u'9');
        QTest::newRow("30,000 digits") << "" << 0 << nines << nines << 30'000 << NotAnInteger(nines) << false;
        // Text that is no number is read as a written date: what writes none leaves the year
        // as it was and says why under the results.
        QTest::newRow("NUL inside") << "" << 0 << QStringLiteral("9") + QChar(0) + "1" << "" << 0 << NotAnInteger("") << true;
        // 20,000 repeats of two characters, more than the edit could hold. The paste must put in
        // nothing at all, not a part cut to fit.
        QTest::newRow("40,000 characters in short words")
            << "" << 0 << QStringLiteral("9 ").repeated(20'000) << "" << 0 << NotAnInteger("") << true;
        // clang-format on
    }

    void pastedYear() {
        QFETCH(QString, before);
        QFETCH(int, caret);
        QFETCH(QString, pasted);
        QFETCH(QString, year);
        QFETCH(QString, message);
        QFETCH(bool, refused);
        // With month 4, day 10 and the tick, a year of 90 gives 1 June 2001, the date checked
        // below.
        EnterLunarDate(*form, before, QStringLiteral("4"), QStringLiteral("10"), true);
        // Set after the typing, which moves the caret itself.
        form->edLunarYear->setCursorPosition(caret);
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(form->edLunarYear, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(form->edLunarYear->text(), year);
        // A refused text is said under the results; a number pasted says nothing there.
        QCOMPARE(!form->lblNote->text().isEmpty(), refused);
        QTEST(form->edLunarYear->cursorPosition(), "caretAfter");
        if (message.isEmpty()) {
            ExpectSuccess(form->btnToGregorian);
            QCOMPARE(PickerDate(*form), QDate(2001, 6, 1));
        } else {
            ExpectFailure(form->btnToGregorian, message);
        }
    }

    // Qt's own texts follow the user's language: the box's button among them. Hong Kong and
    // Macau, which Qt does not translate for, take Taiwan's Traditional Chinese.
    void okButtonInTheUsersLanguage_data() {
        // clang-format off
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("ok");
        QTest::newRow("zh_TW") << "zh_TW" << "確定";
        QTest::newRow("zh_HK") << "zh_HK" << "確定";
        QTest::newRow("zh_MO") << "zh_MO" << "確定";
        QTest::newRow("zh_CN") << "zh_CN" << "确定";
        QTest::newRow("en_US") << "en_US" << "OK";
        QTest::newRow("C") << "C" << "OK";
        // clang-format on
    }

    void okButtonInTheUsersLanguage() {
        QFETCH(QString, locale);
        QFETCH(QString, ok);
        // May be null, and then Qt's own English texts stay. Deleting a QTranslator also removes
        // it from the application, so the end of this function restores English for the next row,
        // even after a failed check.
        const std::unique_ptr<QTranslator> translation = QtTranslation(QLocale(locale));
        if (translation) QCoreApplication::installTranslator(translation.get());  // until it is deleted
        TypeInto(form->edLunarYear, QStringLiteral("abc"));
        const SeenMessageBox box = ClickAndCloseMessageBox(form->btnToGregorian);
        QVERIFY(box.Shown);
        QCOMPARE(box.OkText, ok);
        // Only Qt's texts are translated: the conversion's own message is the same in every
        // locale.
        QCOMPARE(box.Text, NotAnInteger(QStringLiteral("abc")));
    }

    // The box's title is the application's, which Qt takes from the executable's file name.
    void boxTitleFromTheExecutable_data() {
        // clang-format off
        QTest::addColumn<QString>("executable");
        QTest::addColumn<QString>("title");
        QTest::newRow("lunarconv") << "lunarconv" << "lunarconv";
        // The suffix goes, the first letter keeps its case and the others become small:
        // LunarConv.bin gives Lunarconv, and the next row's small l stays small.
        QTest::newRow("LunarConv.bin") << "LunarConv.bin" << "Lunarconv";
        QTest::newRow("lunarconv.bin") << "lunarconv.bin" << "lunarconv";
        // clang-format on
    }

    void boxTitleFromTheExecutable() {
        QFETCH(QString, executable);
        QCoreApplication::setApplicationName(executable);
        TypeInto(form->edLunarYear, QStringLiteral("abc"));
        const SeenMessageBox box = ClickAndCloseMessageBox(form->btnToGregorian);
        // Put back before the checks, because a failing check returns at once and would leave the
        // wrong name for the tests that follow.
        QCoreApplication::setApplicationName(QStringLiteral("lunarconv"));
        QVERIFY(box.Shown);
        QTEST(box.Title, "title");
    }

    // The box draws its Chinese in the window's face and size, and its Latin letters in a
    // face where they are not all of one width.
    void boxInTheWindowsFont() {
        // One day past the range, to bring up a box with a Chinese message.
        ShowOnPicker(QDate(2012, 1, 1));
        const SeenMessageBox box = ClickAndCloseMessageBox(form->btnToLunar);
        QVERIFY(box.Shown);
        QCOMPARE(box.TextFont.pixelSize(), form->font().pixelSize());
        // Compares the faces that really draw the characters: two fonts may name different
        // families and still draw Chinese with the same one.
        QCOMPARE(FacesOf(box.TextFont, QStringLiteral("農曆")), FacesOf(form->font(), QStringLiteral("農曆")));
        const QFontMetrics metrics(box.TextFont);
        // In a face of one width the two texts would be equally wide. If this fails, the faces
        // used are printed.
        QVERIFY2(metrics.horizontalAdvance(QStringLiteral("iiii")) < metrics.horizontalAdvance(QStringLiteral("WWWW")),
                 qPrintable(FacesOf(box.TextFont, QStringLiteral("iW")).join(u',')));
    }

    void namesAndLeapBoxUntouchedByToGregorian() {
        ShowOnPicker(QDate(2001, 6, 1));
        ExpectSuccess(form->btnToLunar);  // 閏 四月, ticked
        // Another date than the one converted, so names worked out afresh from the edits would
        // differ from those expected below.
        EnterLunarDate(*form, QStringLiteral("91"), QStringLiteral("8"), QStringLiteral("4"), true);
        ExpectSuccess(form->btnToGregorian);
        QCOMPARE(form->lblYearName->text(), QStringLiteral("辛巳"));
        QCOMPARE(form->lblMonthName->text(), QStringLiteral("閏 四月"));
        QCOMPARE(form->lblDayName->text(), QStringLiteral("初十"));
        QCOMPARE(form->lblHoroscope->text(), QStringLiteral("蛇"));
        QVERIFY(form->chkLeapMonth->isChecked());
        // 2002 has no leap month, so the tick adds nothing.
        QCOMPARE(PickerDate(*form), QDate(2002, 9, 10));
    }
};

// Creates the QApplication that widgets need before the tests run. The moc file is included below
// because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(ConversionTest)
#include "ConversionTest.moc"
