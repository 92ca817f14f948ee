#include "ui/window/Unit1.h"

#include "calendar/LunarCalendar.h"
#include "calendar/LunarNameTables.h"
#include "platform/Exceptions.h"
#include "platform/IntText.h"
#include "text/LunarDateNote.h"
#include "text/ResultText.h"
#include "text/SpokenText.h"
#include "text/Utf8Text.h"
#include "text/WrittenDate.h"
#include "ui/accessibility/AccessibilityRegistry.h"
#include "ui/accessibility/Announcement.h"
#include "ui/accessibility/PickerSpeech.h"
#include "ui/picker/DateTimePicker.h"
#include "ui/picker/InputMethodOff.h"
#include "ui/window/CopyableLabel.h"
#include "ui/window/ErrorMessage.h"
#include "ui/window/HalfWidthValidator.h"
#include "ui/window/LunarDatePaste.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QDate>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>

#include <algorithm>
#include <exception>
#include <iterator>
#include <limits>

TForm1* Form1 = nullptr;

namespace {

// Where the window starts, and its size.
constexpr int kLeft = 261, kTop = 107, kWidth = 577, kHeight = 200;

// 10 September 2002, 11:39:29.940.
constexpr int kStartYear = 2002, kStartMonth = 9, kStartDay = 10;
constexpr double kStartTimeOfDay = (((11 * 60 + 39) * 60 + 29) * 1000 + 940) / 86'400'000.0;

QFont WindowFont() {
    QFont font;
    // Without the fallbacks Qt may draw the Chinese text with a Japanese face.
    font.setFamilies({QStringLiteral("新細明體"), QStringLiteral("PMingLiU"), QStringLiteral("AR PL UMing TW"),
                      QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC")});
    font.setPixelSize(16);
    return font;
}

template <typename Control>
Control* Place(QWidget* parent, const char* name, int left, int top, int width, int height) {
    auto* control = new Control(parent);
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const QString& text, int left, int top, int width, int height) {
    auto* label = Place<QLabel>(parent, name, left, top, width, height);
    label->setText(text);
    return label;
}

QPushButton* PlaceButton(QWidget* parent, const char* name, const QString& text, int left, int top) {
    auto* button = Place<QPushButton>(parent, name, left, top, 75, 25);
    button->setText(text);
    // Enter presses the focused button, as Space does; no button is the window's default.
    button->setAutoDefault(true);
    button->setDefault(false);
    return button;
}

// A one-line edit of a number with no length limit, keeping only the first line of a pasted
// text and taking full-width digits as ASCII ones. The input method is off in it, so that the
// number row types digits in every mode of a Chinese input method.
QLineEdit* PlaceEdit(QWidget* parent, const char* name, int left, int top) {
    auto* edit = Place<QLineEdit>(parent, name, left, top, 85, 24);
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setValidator(new HalfWidthValidator(edit));
    TurnInputMethodOff(edit, false);  // a number may be hexadecimal, "$FF"
    MarkAsWholeTextEdit(edit);
    return edit;
}

QLabel* PlaceResultLabel(QWidget* parent, const char* name, int left, int top, int width, QAction* copyResult) {
    auto* label = PlaceLabel(parent, name, QString(), left, top, width, 16);
    label->setTextFormat(Qt::PlainText);
    MakeCopyable(label, copyResult);
    MarkAsResultLabel(label);
    return label;
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QScrollArea(parent) {
    Form1 = this;
    MarkAsWindow(this);
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("中西曆轉換"));
    setFont(WindowFont());
    setFrameShape(QFrame::NoFrame);
    setFocusPolicy(Qt::NoFocus);

    CreateControls();
    SetTabOrder();
    AddDesktopKeys();
    DateTimePicker1->setFocus();

    resize(kWidth, kHeight);
    move(StartPosition(size()));
    FormCreate();
}

TForm1::~TForm1() {
    if (Form1 == this) Form1 = nullptr;
}

void TForm1::CreateControls() {
    ClientArea = new QWidget;
    ClientArea->setObjectName(QStringLiteral("ClientArea"));
    // The controls reach to 549 x 199 (the note's line under the group box); below that the
    // scroll bars show.
    ClientArea->setMinimumSize(549, 199);
    setWidget(ClientArea);
    setWidgetResizable(true);

    actCopyResult = new QAction(QStringLiteral("複製全部結果"), this);
    actCopyResult->setObjectName(QStringLiteral("actCopyResult"));
    actCopyResult->setShortcut(QKeySequence(Qt::ControlModifier | Qt::ShiftModifier | Qt::Key_C));
    actCopyResult->setShortcutContext(Qt::WindowShortcut);
    actCopyResult->setEnabled(false);  // until a conversion has a result
    addAction(actCopyResult);
    connect(actCopyResult, &QAction::triggered, this, &TForm1::CopyWholeResult);

    Label1 = PlaceLabel(ClientArea, "Label1", QStringLiteral("西曆"), 28, 20, 32, 16);
    DateTimePicker1 = Place<TDateTimePicker>(ClientArea, "DateTimePicker1", 76, 16, 125, 24);
    DateTimePicker1->SetDateTime(
        Platform::CombineDateTime(Platform::EncodeDate(kStartYear, kStartMonth, kStartDay), kStartTimeOfDay));
    new TPickerSpeech(DateTimePicker1);
    btnToLunar = PlaceButton(ClientArea, "btnToLunar", QStringLiteral("轉農曆"), 204, 16);
    GroupBox1 = Place<QGroupBox>(ClientArea, "GroupBox1", 28, 52, 409, 129);
    GroupBox1->setTitle(QStringLiteral("農曆"));
    GroupBox1->setFocusPolicy(Qt::NoFocus);

    Label2 = PlaceLabel(GroupBox1, "Label2", QStringLiteral("年"), 24, 36, 16, 16);
    Label3 = PlaceLabel(GroupBox1, "Label3", QStringLiteral("月"), 24, 64, 16, 16);
    Label4 = PlaceLabel(GroupBox1, "Label4", QStringLiteral("日"), 24, 92, 16, 16);
    lblYearName = PlaceResultLabel(GroupBox1, "lblYearName", 160, 36, 32, actCopyResult);
    lblMonthName = PlaceResultLabel(GroupBox1, "lblMonthName", 160, 64, 94, actCopyResult);
    lblDayName = PlaceResultLabel(GroupBox1, "lblDayName", 160, 92, 79, actCopyResult);
    Label5 = PlaceLabel(GroupBox1, "Label5", QStringLiteral("生肖："), 272, 40, 48, 16);
    lblHoroscope = PlaceResultLabel(GroupBox1, "lblHoroscope", 324, 40, 84, actCopyResult);
    edLunarYear = PlaceEdit(GroupBox1, "edLunarYear", 64, 32);
    edLunarMonth = PlaceEdit(GroupBox1, "edLunarMonth", 64, 60);
    edLunarDay = PlaceEdit(GroupBox1, "edLunarDay", 64, 88);
    btnToGregorian = PlaceButton(GroupBox1, "btnToGregorian", QStringLiteral("轉西曆"), 296, 92);
    chkLeapMonth = Place<QCheckBox>(GroupBox1, "chkLeapMonth", 272, 64, 97, 17);
    chkLeapMonth->setText(QStringLiteral("閏月"));

    lblNote = PlaceResultLabel(ClientArea, "lblNote", 28, 183, 521,
                               actCopyResult);  // as wide as the window at start, less its margins

    Label1->setBuddy(DateTimePicker1);
    Label2->setBuddy(edLunarYear);
    Label3->setBuddy(edLunarMonth);
    Label4->setBuddy(edLunarDay);

    connect(btnToLunar, &QPushButton::clicked, this, [this] { RunShowingErrors(&TForm1::btnToLunarClick); });
    connect(btnToGregorian, &QPushButton::clicked, this, [this] { RunShowingErrors(&TForm1::btnToGregorianClick); });
    connect(DateTimePicker1, &TDateTimePicker::PasteRefused, this,
            [this](const QString& message) { ShowNote(message, DateTimePicker1, message); });
    connect(DateTimePicker1, &TDateTimePicker::PasteNoted, this,
            [this](const QString& note) { ShowNote(note, DateTimePicker1, note); });
    new TLunarDatePaste(
        this, {edLunarYear, edLunarMonth, edLunarDay},
        [this](const TWrittenLunarDate& date, const QString& note) { TakeLunarDate(date, note); },
        [this](const QString& message) { ShowNote(message, QApplication::focusWidget(), message); });
}

void TForm1::SetTabOrder() {
    QWidget* const order[] = {DateTimePicker1, edLunarYear,  edLunarMonth, edLunarDay,
                              btnToGregorian,  chkLeapMonth, btnToLunar};
    for (std::size_t i = 0; i + 1 < std::size(order); ++i) setTabOrder(order[i], order[i + 1]);
}

void TForm1::AddDesktopKeys() {
    // Ctrl+Q, and Ctrl+W or the desktop's other keys to close a window, close the one window,
    // which ends the program. The desktop's own keys first; Ctrl+Q and Ctrl+W where its key
    // scheme has none. Esc is left alone: it closes nothing in a main window.
    QList<QKeySequence> keys =
        QKeySequence::keyBindings(QKeySequence::Quit) + QKeySequence::keyBindings(QKeySequence::Close);
    for (const QKeySequence& key :
         {QKeySequence(Qt::ControlModifier | Qt::Key_Q), QKeySequence(Qt::ControlModifier | Qt::Key_W)})
        if (!keys.contains(key)) keys += key;
    auto* shortcut = new QShortcut(this);
    shortcut->setKeys(keys);
    connect(shortcut, &QShortcut::activated, this, &QWidget::close);
}

QPoint TForm1::StartPosition(QSize frameSize) const {
    // As near to the stored place as keeps the window whole on its screen, which at a large
    // scale factor may be too small for it.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(kLeft, kTop));
    if (!screen) screen = QGuiApplication::primaryScreen();
    if (!screen) return {kLeft, kTop};
    const QRect area = screen->availableGeometry();
    const int left = std::max(area.left(), std::min(kLeft, area.right() + 1 - frameSize.width()));
    const int top = std::max(area.top(), std::min(kTop, area.bottom() + 1 - frameSize.height()));
    return {left, top};
}

void TForm1::changeEvent(QEvent* event) {
    // The window manager's frame is known once the window is first active: the window
    // moves, if it must, to keep the frame on the screen too.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !framePlaced_) {
        framePlaced_ = true;
        const QPoint place = StartPosition(frameGeometry().size());
        if (place != pos() && pos() == StartPosition(size())) move(place);
    }
    QScrollArea::changeEvent(event);
}

void TForm1::RunShowingErrors(void (TForm1::*handler)()) {
    try {
        (this->*handler)();
    } catch (const Platform::Exception& error) {
        ShowErrorMessage(this, error.Message());  // the whole message, NUL characters included
    } catch (const std::exception& error) {
        ShowErrorMessage(this, error.what());
    }
}

void TForm1::ShowNote(const QString& note, QWidget* source, const QString& spoken) {
    lblNote->setText(note);
    lblNote->setToolTip(note);  // the whole note where the line is too narrow for it
    Announce(source ? source : this, spoken);
}

void TForm1::TakeLunarDate(const TWrittenLunarDate& date, const QString& note) {
    if (date.Year) edLunarYear->setText(QString::number(*date.Year));
    edLunarMonth->setText(QString::number(date.Month));
    edLunarDay->setText(QString::number(date.Day));
    chkLeapMonth->setChecked(date.IsLeapMonth);
    lblNote->clear();
    const QString leap = date.IsLeapMonth ? FromUtf8(LunarCalendar::kLeapMark) : QString();
    const QString year = date.Year ? QStringLiteral("年 %1，").arg(*date.Year) : QString();
    const QString spoken = QStringLiteral("%1月 %2%3，日 %4").arg(year, leap).arg(date.Month).arg(date.Day);
    if (note.isEmpty())
        Announce(QApplication::focusWidget() ? QApplication::focusWidget() : this, spoken);
    else
        ShowNote(note, QApplication::focusWidget(), spoken + QStringLiteral("。") + note);
}

void TForm1::FormCreate() {
    lblYearName->setText(QString());
    lblMonthName->setText(QString());
    lblDayName->setText(QString());
    lblHoroscope->setText(QString());
    lblNote->setText(QString());
}

void TForm1::btnToLunarClick() {
    LunarCalendar::TLunarDate lunarDate;
    lblNote->clear();
    LunarCalendar::GetLunarDate(DateTimePicker1->DateTime(), lunarDate);
    const TLunarResultTexts texts = LunarResultTexts(lunarDate);  // a leap month as "閏 四月"
    edLunarYear->setText(texts.Year);
    edLunarMonth->setText(texts.Month);
    edLunarDay->setText(texts.Day);
    lblYearName->setText(texts.YearName);
    lblMonthName->setText(texts.MonthName);
    chkLeapMonth->setChecked(lunarDate.IsLeapMonth);
    lblDayName->setText(texts.DayName);
    lblHoroscope->setText(texts.Horoscope);
    // The labels' changes reach no screen reader's speech: the whole result is spoken at once,
    // then the line under it.
    ShowResultLine(btnToLunar, SpokenLunarResult(lunarDate), QString(), DateTimePicker1->date());
    KeepResultDate(DateTimePicker1->date());
}

void TForm1::btnToGregorianClick() {
    LunarCalendar::TLunarDate lunarDate;
    lunarDate.Year = Platform::StrToInt(edLunarYear->text().toStdString());
    lunarDate.Month = Platform::StrToInt(edLunarMonth->text().toStdString());
    lunarDate.Day = Platform::StrToInt(edLunarDay->text().toStdString());
    lunarDate.IsLeapMonth = chkLeapMonth->isChecked();
    lblNote->clear();
    DateTimePicker1->SetDate(LunarCalendar::LunarDateToDate(lunarDate));
    const QDate date = DateTimePicker1->date();
    ShowResultLine(btnToGregorian, SpokenGregorianResult(date), LunarDateNote(lunarDate), date);
    KeepResultDate(date);
}

void TForm1::KeepResultDate(const QDate& date) {
    resultDate_ = date;
    actCopyResult->setEnabled(date.isValid());
}

void TForm1::CopyWholeResult() {
    if (resultDate_.isValid()) QGuiApplication::clipboard()->setText(WholeResultLine(resultDate_));
}

void TForm1::ShowResultLine(QWidget* source, const QString& result, const QString& note, const QDate& date) {
    const TResultLine line = ResultLine(note, date);
    // The longest notes leave no room on the line for the day's 干支: the line then shows the
    // note alone, and its tooltip and the speech the whole line.
    const bool fits = lblNote->fontMetrics().horizontalAdvance(line.Shown) <= lblNote->contentsRect().width();
    ShowNote(fits ? line.Shown : note, source, result + QStringLiteral("。") + line.Spoken);
    lblNote->setToolTip(line.Shown);
}
