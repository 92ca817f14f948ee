// Opening the picker's month calendar for the first time, to the first painted frame of its
// days, and Page Down in it, to the painted frame of the next month. In a window of the
// program's font: the program's picker with its lunar month calendar, or with --plain a
// QDateEdit with Qt's own month calendar, which the picker showed before. Prints
// "open_ms", "page_down_first_ms" and "page_down_median_ms" (of kPageDowns presses).
//
// --dark sets the tests' sample dark palette (tests/ui/SampleDarkPalette.h) on the Fusion style first,
// and --stay keeps the calendar open afterwards, for a look at it or a screenshot.
#include "tests/ui/SampleDarkPalette.h"
#include "ui/picker/DateTimePicker.h"

#include <QApplication>
#include <QDateEdit>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int kPageDowns = 12;

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Runs the event loop until the calendar's table of days has painted and the frame that the
// paint belongs to has been flushed.
class DaysPaintWatcher : public QObject {
public:
    void Wait() {
        seen_ = false;
        loop_.exec();
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !seen_ && watched->parent() &&
            watched->parent()->objectName() == QLatin1String("qt_calendar_calendarview")) {
            seen_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        loop_.quit();
        return true;
    }

private:
    QEventLoop loop_;
    bool seen_ = false;
};

bool HasOption(int argc, char* argv[], const char* option) {
    return std::any_of(argv + 1, argv + argc, [option](const char* arg) { return std::strcmp(arg, option) == 0; });
}

// A press on the picker's arrow, which opens the calendar as a click does.
void PressArrow(QDateEdit* picker) {
    QStyleOptionComboBox option;
    option.initFrom(picker);
    option.editable = true;
    option.subControls = QStyle::SC_All;
    const QPoint arrow =
        picker->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, picker).center();
    QMouseEvent press(QEvent::MouseButtonPress, arrow, picker->mapToGlobal(arrow), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(picker, &press);
}

// The two measured phases, kept out of line so that callgrind can count each of them
// (--toggle-collect='*OpenCalendar*').
[[gnu::noinline]] double OpenCalendar(QDateEdit* picker, DaysPaintWatcher& watcher) {
    const Clock::time_point start = Clock::now();
    PressArrow(picker);
    watcher.Wait();
    return MsSince(start);
}

[[gnu::noinline]] double PageDown(QWidget* focused, DaysPaintWatcher& watcher) {
    const Clock::time_point start = Clock::now();
    QKeyEvent pageDown(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(focused, &pageDown);
    watcher.Wait();
    return MsSince(start);
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    const bool plain = HasOption(argc, argv, "--plain");
    if (HasOption(argc, argv, "--dark")) {
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(SampleDarkPalette());
    }

    QWidget window;
    window.resize(577, 200);
    window.setWindowTitle(QStringLiteral("中西曆轉換"));
    QFont font;  // the families and size of the program's window font (ui/window/Unit1.cpp)
    font.setFamilies({QStringLiteral("新細明體"), QStringLiteral("PMingLiU"), QStringLiteral("AR PL UMing TW"),
                      QStringLiteral("Noto Serif CJK TC"), QStringLiteral("Noto Sans CJK TC")});
    font.setPixelSize(16);
    window.setFont(font);
    QDateEdit* picker = plain ? new QDateEdit(&window) : new TDateTimePicker(&window);
    picker->setCalendarPopup(true);
    picker->setGeometry(76, 16, 125, 24);
    picker->setDate(QDate(2001, 6, 21));
    window.show();
    picker->setFocus();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents(QEventLoop::AllEvents, 10);  // the window drawn

    DaysPaintWatcher watcher;
    app.installEventFilter(&watcher);
    const double openMs = OpenCalendar(picker, watcher);

    std::vector<double> pageDowns;
    for (int i = 0; i < kPageDowns; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (!focused) break;
        pageDowns.push_back(PageDown(focused, watcher));
    }
    if (pageDowns.empty()) {
        std::fprintf(stderr, "the calendar took no key\n");
        return 1;
    }
    const double first = pageDowns.front();
    std::sort(pageDowns.begin(), pageDowns.end());
    std::printf("open_ms %.2f\npage_down_first_ms %.2f\npage_down_median_ms %.2f\n", openMs, first,
                pageDowns[pageDowns.size() / 2]);
    std::fflush(stdout);
    if (HasOption(argc, argv, "--stay")) {
        app.removeEventFilter(&watcher);
        return QApplication::exec();
    }
    return 0;
}
