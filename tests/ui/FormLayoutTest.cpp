// The window at start: its controls, texts, font, keyboard and accessible names; every text
// whole in its control and no two controls on top of each other, in the locales its users
// have (and at a scale factor of 2: ui.FormLayoutTest.scale2).
#include "FormDriver.h"
#include "FormFixture.h"

#include "ui/Application.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/window/Unit1.h"

#include "calendar/LunarDayCount.h"

#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <utility>

#include <algorithm>
#include <cstdint>
#include <optional>

namespace {

// The shown text of any control of the window.
QString TextOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (auto* group = qobject_cast<const QGroupBox*>(control)) return group->title();
    if (auto* edit = qobject_cast<const QLineEdit*>(control)) return edit->text();
    return {};
}

// The window's own controls: the widgets it places and names, in its client area and in the
// group box, not Qt's parts of them (the picker's inner edit, its calendar).
QList<QWidget*> ControlsOf(const TForm1& form) {
    QList<QWidget*> controls;
    for (const QWidget* area : {form.ClientArea, static_cast<QWidget*>(form.GroupBox1)})
        for (QWidget* control : area->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!control->objectName().isEmpty() && !control->objectName().startsWith(QLatin1String("qt_")))
                controls << control;
    return controls;
}

// A text as its control draws it: its width in the control's font, and the width that the
// control gives it.
struct DrawnText {
    QString Text;
    int Width = 0;
    int Room = 0;
};

// The text of a label, a button, a check box or the picker, with the room the style leaves it:
// a label's contents, a push button's inside its frame, a check box's right of its box, the
// picker's edit field inside QLineEdit's own margin of 2 pixels a side. None for the others.
std::optional<DrawnText> DrawnTextOf(QWidget* control) {
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<QLabel*>(control))
        return DrawnText{label->text(), metrics.horizontalAdvance(label->text()), label->contentsRect().width()};
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        auto* push = qobject_cast<QPushButton*>(button);
        if (push && push->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
        const QStyle::SubElement contents = push ? QStyle::SE_PushButtonContents : QStyle::SE_CheckBoxContents;
        return DrawnText{button->text(), metrics.horizontalAdvance(button->text()),
                         button->style()->subElementRect(contents, &option, button).width()};
    }
    if (auto* picker = qobject_cast<TDateTimePicker*>(control)) {
        const QLineEdit* edit = picker->findChild<QLineEdit*>();
        const QMargins margins = edit->textMargins();
        return DrawnText{edit->text(), edit->fontMetrics().horizontalAdvance(edit->text()),
                         edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2};
    }
    return std::nullopt;
}

// The day numbers whose results the window is shown with, of the days that 轉農曆 converts
// (1912 to 2011): the last day of every lunar month (every month's name, leap months among
// them, every year's name and animal, the days 廿九 and 三十), and every day of the first
// 30-day month that these years hold whole.
QList<int32_t> DaysToShow() {
    using namespace LunarCalendar;
    const int32_t first = DayNumberOf(1912, 1, 1);
    QList<int32_t> days;
    for (int32_t day = first; day <= DayNumberOf(2011, 12, 31); ++day)
        if (LunarOfDay(day + 1).Day == 1) days << day;
    const int32_t last = *std::find_if(days.begin(), days.end(),
                                       [&](int32_t day) { return LunarOfDay(day).Day == 30 && day - 29 >= first; });
    for (int32_t day = last - 29; day < last; ++day) days << day;
    return days;
}

void Locales() {
    QTest::addColumn<QString>("locale");
    for (const char* locale : {"zh_TW", "en_US", "C"}) QTest::newRow(locale) << locale;
}

}  // namespace

class FormLayoutTest : public QObject {
    Q_OBJECT

    FormFixture form;

    // Drags the mouse over the whole of a label's text, as a person selects it.
    static void DragOver(QLabel* label) {
        const int y = label->height() / 2;
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, y));
        QTest::mouseMove(label, QPoint(label->width() / 2, y));
        QTest::mouseMove(label, QPoint(label->width() - 1, y));
        QTest::mouseRelease(label, Qt::LeftButton, {}, QPoint(label->width() - 1, y));
    }

private slots:
    void initTestCase() { SetUpApplication(); }

    void init() { QVERIFY(form.Open()); }

    void cleanup() { form.Close(); }

    void window() {
        QCOMPARE(Form1, form.get());
        QCOMPARE(form->windowTitle(), QStringLiteral("中西曆轉換"));
        QCOMPARE(form->ClientArea->geometry(), form->viewport()->rect());  // the whole window
        QVERIFY(!form->horizontalScrollBar()->isVisible());
        QVERIFY(!form->verticalScrollBar()->isVisible());
        QVERIFY(form->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // A window smaller than its controls gets the scroll bars it needs, and scrolled to their
    // ends shows every control whole: 轉西曆 at the bottom, the animal's label at the right.
    void scrollBarsWhenSmallerThanTheControls_data() {
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("horizontal");
        QTest::addColumn<bool>("vertical");
        QTest::newRow("narrower and shorter") << QSize(300, 140) << true << true;
        QTest::newRow("shorter only") << QSize(577, 150) << false << true;
        QTest::newRow("narrower only") << QSize(400, 220) << true << false;
    }

    void scrollBarsWhenSmallerThanTheControls() {
        QFETCH(QSize, size);
        QFETCH(bool, horizontal);
        QFETCH(bool, vertical);
        form->resize(size);
        QVERIFY(QTest::qWaitFor([&] { return form->size() == size; }));
        QVERIFY(QTest::qWaitFor([&] { return form->horizontalScrollBar()->isVisible() == horizontal; }));
        QVERIFY(QTest::qWaitFor([&] { return form->verticalScrollBar()->isVisible() == vertical; }));
        form->horizontalScrollBar()->setValue(form->horizontalScrollBar()->maximum());
        form->verticalScrollBar()->setValue(form->verticalScrollBar()->maximum());
        for (QWidget* control :
             {static_cast<QWidget*>(form->btnToGregorian), static_cast<QWidget*>(form->lblHoroscope)}) {
            const QRect shown(control->mapTo(form->viewport(), QPoint(0, 0)), control->size());
            QVERIFY2(form->viewport()->rect().contains(shown), qPrintable(control->objectName()));
        }
        // A click on 轉西曆 where it shows reaches it.
        const QPoint middle = form->btnToGregorian->mapTo(form.get(), form->btnToGregorian->rect().center());
        QCOMPARE(form->childAt(middle), form->btnToGregorian);
    }

    void controls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("takesFocus");
        const QString window = QStringLiteral("ClientArea"), group = QStringLiteral("GroupBox1");
        auto row = [](const char* name, const QString& parent, const QString& text, bool takesFocus) {
            QTest::newRow(name) << QString::fromLatin1(name) << parent << text << takesFocus;
        };
        row("Label1", window, "西曆", false);
        row("DateTimePicker1", window, "", true);
        row("btnToLunar", window, "轉農曆", true);
        row("GroupBox1", window, "農曆", false);
        row("Label2", group, "年", false);
        row("Label3", group, "月", false);
        row("Label4", group, "日", false);
        row("lblYearName", group, "", false);
        row("lblMonthName", group, "", false);
        row("lblDayName", group, "", false);
        row("Label5", group, "生肖：", false);
        row("lblHoroscope", group, "", false);
        row("edLunarYear", group, "", true);
        row("edLunarMonth", group, "", true);
        row("edLunarDay", group, "", true);
        row("btnToGregorian", group, "轉西曆", true);
        row("chkLeapMonth", group, "閏月", true);
        row("lblNote", window, "", false);
    }

    void controls() {
        QFETCH(QString, name);
        auto* control = form->findChild<QWidget*>(name);
        QVERIFY(control);
        QTEST(control->parentWidget()->objectName(), "parent");
        QTEST(TextOf(control), "text");
        QTEST(bool(control->focusPolicy() & Qt::TabFocus), "takesFocus");
        QVERIFY(control->isVisible());
        QCOMPARE(control->font().families().value(0), QStringLiteral("新細明體"));
        QCOMPARE(control->font().pixelSize(), 16);
    }

    void controlsKeepPlaceOnResize() {
        const QList<QWidget*> controls = ControlsOf(*form);
        QList<QRect> before;
        for (const QWidget* control : controls) before << control->geometry();
        form->resize(800, 500);
        QVERIFY(QTest::qWaitFor([&] { return form->viewport()->size() == QSize(800, 500); }));
        for (qsizetype i = 0; i < controls.size(); ++i)
            QVERIFY2(controls[i]->geometry() == before[i], qPrintable(controls[i]->objectName()));
    }

    // Every text of the window is read whole: each label's, button's and the leap month box's
    // text, and the picker's date, fits in the room that its control gives it in the
    // control's font, at start and with the results of the days of DaysToShow shown.
    void textsFitTheirControls_data() { Locales(); }

    void textsFitTheirControls() {
        QFETCH(QString, locale);
        QVERIFY(form.Open(QLocale(locale)));
        const QList<QWidget*> controls = ControlsOf(*form);
        QStringList clipped;
        const auto look = [&] {
            for (QWidget* control : controls)
                if (const std::optional<DrawnText> text = DrawnTextOf(control); text && text->Width > text->Room)
                    clipped << QStringLiteral("%1 \"%2\" %3 pixels wide in %4")
                                   .arg(control->objectName(), text->Text)
                                   .arg(text->Width)
                                   .arg(text->Room);
        };
        look();
        for (const int32_t day : DaysToShow()) {
            form->DateTimePicker1->SetDateTime(day);
            form->btnToLunarClick();  // what a click runs, raising its error rather than showing it
            look();
        }
        QVERIFY(!form->lblMonthName->text().isEmpty());  // the results were shown
        // The longest notes of 轉西曆: a leap month the year lacks, with the last day of a month
        // or past the year's end, in every year of the table.
        for (int year = -1; year <= 100; ++year) {
            if (year == 0) continue;
            for (const auto& [month, day] : {std::pair{12, 30}, std::pair{13, 30}, std::pair{10, 30}}) {
                EnterLunarDate(*form, QString::number(year), QString::number(month), QString::number(day), true);
                form->btnToGregorianClick();
                look();
            }
        }
        QVERIFY(!form->lblNote->text().isEmpty());  // a note was shown
        clipped.removeDuplicates();
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
    }

    // No two controls lie on top of each other, and each lies whole within the area or the
    // group box it is placed in.
    void controlsDoNotOverlap_data() { Locales(); }

    void controlsDoNotOverlap() {
        QFETCH(QString, locale);
        QVERIFY(form.Open(QLocale(locale)));
        const QList<QWidget*> controls = ControlsOf(*form);
        QCOMPARE(controls.size(), 18);  // those of controls_data, every one
        for (qsizetype i = 0; i < controls.size(); ++i) {
            const QWidget* control = controls[i];
            QVERIFY2(control->parentWidget()->rect().contains(control->geometry()), qPrintable(control->objectName()));
            for (qsizetype j = i + 1; j < controls.size(); ++j)
                if (controls[j]->parentWidget() == control->parentWidget())
                    QVERIFY2(!control->geometry().intersects(controls[j]->geometry()),
                             qPrintable(control->objectName() + QStringLiteral(" and ") + controls[j]->objectName()));
        }
    }

    void pickerAtStart() {
        QCOMPARE(PickerDate(*form), QDate(2002, 9, 10));
        QVERIFY(qAbs(form->DateTimePicker1->DateTime() - 37509.4857631944) < 1e-9);
        QVERIFY(form->DateTimePicker1->calendarPopup());
        QCOMPARE(form->DateTimePicker1->minimumDate(), QDate(1752, 9, 14));
        QCOMPARE(form->DateTimePicker1->displayedSections(),
                 form->DateTimePicker1->displayedSections() & QDateTimeEdit::DateSections_Mask);
        QCOMPARE(form->DateTimePicker1->displayFormat(), PickerDateFormat(QLocale()));
    }

    void checkBoxAndButtonsAtStart() {
        QVERIFY(!form->chkLeapMonth->isChecked());
        QVERIFY(!form->chkLeapMonth->isTristate());
        for (QPushButton* button : {form->btnToLunar, form->btnToGregorian}) QVERIFY(!button->isDefault());
        for (QLineEdit* edit : {form->edLunarYear, form->edLunarMonth, form->edLunarDay}) QVERIFY(!edit->isReadOnly());
    }

    void tabOrder() {
        const QStringList forward = {"DateTimePicker1", "edLunarYear",  "edLunarMonth", "edLunarDay",
                                     "btnToGregorian",  "chkLeapMonth", "btnToLunar",   "DateTimePicker1"};
        QCOMPARE(FocusedControl(), forward.first());
        for (qsizetype i = 1; i < forward.size(); ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(FocusedControl(), forward[i]);
        }
        for (qsizetype i = forward.size() - 2; i >= 0; --i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(FocusedControl(), forward[i]);
        }
    }

    void tabIntoEditSelectsItsText() {
        form->edLunarYear->setText(QStringLiteral("91"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(FocusedControl(), QStringLiteral("edLunarYear"));
        QCOMPARE(form->edLunarYear->selectedText(), QStringLiteral("91"));

        // A mouse click places the caret without selecting.
        form->edLunarMonth->setText(QStringLiteral("8"));
        QTest::mouseClick(form->edLunarMonth, Qt::LeftButton);
        QCOMPARE(FocusedControl(), QStringLiteral("edLunarMonth"));
        QVERIFY(!form->edLunarMonth->hasSelectedText());
    }

    void enterAndEscapePressNoButton_data() {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("key");
        for (const char* edit : {"DateTimePicker1", "edLunarYear", "edLunarMonth", "edLunarDay"}) {
            QTest::addRow("%s Enter", edit) << edit << int(Qt::Key_Return);
            QTest::addRow("%s keypad Enter", edit) << edit << int(Qt::Key_Enter);
            QTest::addRow("%s Esc", edit) << edit << int(Qt::Key_Escape);
        }
        // Esc closes nothing in the main window, wherever the focus is.
        for (const char* control : {"btnToLunar", "btnToGregorian", "chkLeapMonth"})
            QTest::addRow("%s Esc", control) << control << int(Qt::Key_Escape);
    }

    void enterAndEscapePressNoButton() {
        QFETCH(QString, edit);
        QFETCH(int, key);
        EnterLunarDate(*form, QStringLiteral("90"), QStringLiteral("4"), QStringLiteral("10"), true);
        QSignalSpy toLunar(form->btnToLunar, &QPushButton::clicked);
        QSignalSpy toGregorian(form->btnToGregorian, &QPushButton::clicked);
        const FormState before = StateOf(*form);
        auto* target = form->findChild<QWidget*>(edit);
        target->setFocus(Qt::MouseFocusReason);
        QTest::keyClick(target, Qt::Key(key));
        QCOMPARE(toLunar.count(), 0);
        QCOMPARE(toGregorian.count(), 0);
        QCOMPARE(StateOf(*form), before);
        QVERIFY(form->isVisible());
    }

    // Enter and Space press the focused button, as the desktop's own buttons do.
    void keyOnAFocusedButtonPressesIt_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<int>("key");
        for (const char* button : {"btnToLunar", "btnToGregorian"}) {
            QTest::addRow("%s Enter", button) << button << int(Qt::Key_Return);
            QTest::addRow("%s keypad Enter", button) << button << int(Qt::Key_Enter);
            QTest::addRow("%s Space", button) << button << int(Qt::Key_Space);
        }
    }

    void keyOnAFocusedButtonPressesIt() {
        QFETCH(QString, button);
        QFETCH(int, key);
        EnterLunarDate(*form, QStringLiteral("90"), QStringLiteral("4"), QStringLiteral("10"), true);
        auto* target = form->findChild<QPushButton*>(button);
        QSignalSpy clicked(target, &QPushButton::clicked);
        // Reached by keyboard, from the picker backwards or from the leap box forwards.
        const bool toLunar = target == form->btnToLunar;
        (toLunar ? static_cast<QWidget*>(form->DateTimePicker1) : form->edLunarDay)->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), toLunar ? Qt::Key_Backtab : Qt::Key_Tab,
                        toLunar ? Qt::ShiftModifier : Qt::NoModifier);
        QCOMPARE(FocusedControl(), button);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
        QCOMPARE(clicked.count(), 1);
        if (toLunar)
            QCOMPARE(form->edLunarYear->text(), QStringLiteral("91"));  // 10 September 2002
        else
            QCOMPARE(PickerDate(*form), QDate(2001, 6, 1));  // the leap 4th month's 10th day of 2001
    }

    // Each edit and the picker is named by its label, each button and the box by its text.
    void accessibleNames_data() {
        // clang-format off
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("year") << "edLunarYear" << "年";
        QTest::newRow("month") << "edLunarMonth" << "月";
        QTest::newRow("day") << "edLunarDay" << "日";
        QTest::newRow("picker") << "DateTimePicker1" << "西曆";
        QTest::newRow("to lunar") << "btnToLunar" << "轉農曆";
        QTest::newRow("to Gregorian") << "btnToGregorian" << "轉西曆";
        QTest::newRow("leap month") << "chkLeapMonth" << "閏月";
        // An empty result label says nothing, rather than the group's title.
        for (const char* label : {"lblYearName", "lblMonthName", "lblDayName", "lblHoroscope"})
            QTest::newRow(label) << label << "";
        // clang-format on
    }

    void accessibleNames() {
        QFETCH(QString, control);
        QFETCH(QString, name);
        auto* widget = form->findChild<QWidget*>(control);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY(accessible);
        QCOMPARE(accessible->text(QAccessible::Name), name);
    }

    // The desktop's keys that end a program close the window, from any control.
    void desktopKeysCloseTheWindow_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QKeySequence>("keys");
        for (const char* control : {"DateTimePicker1", "edLunarYear", "btnToLunar", "chkLeapMonth"}) {
            QTest::addRow("%s Ctrl+Q", control) << control << QKeySequence(Qt::ControlModifier | Qt::Key_Q);
            QTest::addRow("%s Ctrl+W", control) << control << QKeySequence(Qt::ControlModifier | Qt::Key_W);
        }
    }

    void desktopKeysCloseTheWindow() {
        QFETCH(QString, control);
        QFETCH(QKeySequence, keys);
        auto* target = form->findChild<QWidget*>(control);
        target->setFocus(Qt::TabFocusReason);
        CloseEvents closes;
        form->installEventFilter(&closes);
        QTest::keySequence(target, keys);
        QCOMPARE(closes.Count, 1);  // closed as the desktop closes it, not merely hidden
        QVERIFY(!form->isVisible());
    }

    // The top level is announced as a window named by its title.
    void announcedAsAWindow() {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(form.get());
        QCOMPARE(accessible->role(), QAccessible::Window);
        QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("中西曆轉換"));
    }

    // The results can be selected with the mouse and copied with Ctrl+C or the context menu.
    void resultLabelsCopy_data() {
        // clang-format off
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byMenu");
        QTest::addColumn<int>("partStart");  // -1: the whole text, dragged over
        QTest::addColumn<int>("partLength");
        const QList<QPair<const char*, const char*>> results = {
            {"lblYearName", "壬午"}, {"lblMonthName", "八月"}, {"lblDayName", "初四"}, {"lblHoroscope", "馬"}};
        for (const auto& [label, text] : results) {
            QTest::addRow("%s Ctrl+C", label) << label << text << false << -1 << 0;
            QTest::addRow("%s menu", label) << label << text << true << -1 << 0;
        }
        // Only what is selected is copied, not the whole text.
        QTest::addRow("午 of 壬午 Ctrl+C") << "lblYearName" << "午" << false << 1 << 1;
        QTest::addRow("午 of 壬午 menu") << "lblYearName" << "午" << true << 1 << 1;
        QTest::addRow("壬 of 壬午 menu") << "lblYearName" << "壬" << true << 0 << 1;
        // clang-format on
    }

    void resultLabelsCopy() {
        QFETCH(QString, label);
        QFETCH(bool, byMenu);
        QFETCH(int, partStart);
        QFETCH(int, partLength);
        QTest::mouseClick(form->btnToLunar, Qt::LeftButton);
        auto* shown = form->findChild<QLabel*>(label);
        QGuiApplication::clipboard()->clear();
        DragOver(shown);
        if (partStart >= 0) shown->setSelection(partStart, partLength);
        QTEST(shown->selectedText(), "text");
        if (byMenu) {
            const QPoint at = shown->rect().center();
            QContextMenuEvent menuEvent(QContextMenuEvent::Mouse, at, shown->mapToGlobal(at));
            QApplication::sendEvent(shown, &menuEvent);
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            auto* copy = menu->findChild<QAction*>(QStringLiteral("edit-copy"));
            QVERIFY(copy && copy->isEnabled());
            // The pointer moves along the item first, as a hand does: Qt 6.8's menu takes a
            // release near where it opened only after a few moves (else it is the release of
            // the click that opened it).
            const QRect item = menu->actionGeometry(copy);
            for (int x = item.left() + 2; x < item.right(); x += item.width() / 10)
                QTest::mouseMove(menu, QPoint(x, item.center().y()));
            QTest::mouseClick(menu, Qt::LeftButton, {}, item.center());
        } else {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
        }
        QTEST(QGuiApplication::clipboard()->text(), "text");
        QVERIFY(!(shown->focusPolicy() & Qt::TabFocus));
    }

    void resultLabelsAreReadAsTheyShow() {
        QTest::mouseClick(form->btnToLunar, Qt::LeftButton);
        const QList<QPair<QLabel*, QString>> shown = {{form->lblYearName, "壬午"},
                                                      {form->lblMonthName, "八月"},
                                                      {form->lblDayName, "初四"},
                                                      {form->lblHoroscope, "馬"}};
        for (const auto& [label, text] : shown) {
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(label);
            QCOMPARE(accessible->text(QAccessible::Name), text);
            QCOMPARE(accessible->role(), QAccessible::StaticText);
        }
    }

    void labelsAreBuddiesOfTheirControls() {
        QCOMPARE(form->Label1->buddy(), form->DateTimePicker1);
        QCOMPARE(form->Label2->buddy(), form->edLunarYear);
        QCOMPARE(form->Label3->buddy(), form->edLunarMonth);
        QCOMPARE(form->Label4->buddy(), form->edLunarDay);
    }

    void fontIsAMingFace() {
        const QString family = QFontInfo(form->font()).family();
        const QStringList mingFaces = {"新細明體", "PMingLiU", "AR PL UMing TW"};
        QVERIFY2(mingFaces.contains(family), qPrintable(family));
    }

    // Every character the window can show is in the face itself, not drawn as a box.
    void fontHasEveryCharacter() {
        QString texts = QStringLiteral(
            "中西曆轉換西曆轉農曆農曆年月日生肖：轉西曆閏月閏"
            "正二三四五六七八九十一十二月初廿三十"
            "甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥"
            "鼠牛虎兔龍蛇馬羊猴雞狗豬"
            "0123456789-");
        for (const QWidget* control : form->findChildren<QWidget*>()) texts += TextOf(control);
        const QFontMetrics metrics(form->font());
        const QRawFont face = QRawFont::fromFont(form->font());
        for (char32_t c : texts.toUcs4()) {
            const QString shown = QString::fromUcs4(&c, 1);
            QVERIFY2(metrics.inFontUcs4(c), qPrintable(shown));
            QVERIFY2(face.supportsCharacter(c), qPrintable(shown));
        }
    }
};

QTEST_MAIN(FormLayoutTest)
#include "FormLayoutTest.moc"
