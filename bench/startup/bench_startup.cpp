// Time from the program's exec to its first painted frame, and its peak resident memory.
//
// Runs the same start-up as the program (application, window, show, event loop), with an
// event filter that notes when the window's first paint has finished. The exec time comes
// from LUNARCONV_EXEC_NS (nanoseconds since the epoch, taken by scripts/bench-startup just
// before exec); without it the times count from main().
#include "ui/Unit1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>

#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

namespace {

int64_t NowNs() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double MsSince(int64_t startNs) { return static_cast<double>(NowNs() - startNs) / 1e6; }

// Quits the event loop once the first paint of any widget has been handled.
class FirstPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Runs after the paint event and the flush of the frame that it belongs to.
            QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool seen_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    const int64_t mainNs = NowNs();
    const char* execText = std::getenv("LUNARCONV_EXEC_NS");
    const int64_t execNs = execText ? std::strtoll(execText, nullptr, 10) : mainNs;

    QApplication app(argc, argv);
    const double appMs = MsSince(execNs);
    TForm1 form;
    const double formMs = MsSince(execNs);
    FirstPaintWatcher watcher;
    app.installEventFilter(&watcher);
    form.show();
    app.exec();
    const double paintedMs = MsSince(execNs);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("exec_to_main_ms %.2f\napplication_ms %.2f\nwindow_created_ms %.2f\nfirst_frame_ms %.2f\n"
                "peak_rss_mb %.1f\n",
                static_cast<double>(mainNs - execNs) / 1e6, appMs, formMs, paintedMs,
                static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
