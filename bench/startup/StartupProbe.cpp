/*
 * Times a Qt program from exec to its first painted frame and prints the phases on stdout. An
 * event filter on the application notices the first widget paint and posts an event to itself;
 * handling that event ends app.exec(), after which the last time and the peak memory are read.
 */
#include "bench/startup/StartupProbe.h"

#include <QApplication>
#include <QEvent>

#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

int64_t NowNs() {
    // The wall clock, because the starting instant may come from another process as time since the
    // epoch, which a steady clock does not share.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::system_clock::now().time_since_epoch())
        .count();
}

double MsSince(int64_t startNs) { return static_cast<double>(NowNs() - startNs) / 1e6; }

// Quits the event loop once the first paint of any widget has been handled.
class FirstPaintWatcher : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // The filter sees the events of the application's other objects too. seen_ lets a single
        // quit event be posted however many widgets paint.
        if (event->type() == QEvent::Paint && watched->isWidgetType() && !seen_) {
            seen_ = true;
            // Handled after the paint event and the flush of the frame that it belongs to.
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) return QObject::event(event);
        QCoreApplication::exit(0);
        return true;
    }

private:
    bool seen_ = false;
};

}  // namespace

int MeasureStartup(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& createWindow) {
    const int64_t mainNs = NowNs();
    const char* execText = std::getenv("LUNARCONV_EXEC_NS");
    // Without the variable both instants are equal and exec_to_main_ms prints 0.00.
    const int64_t execNs = execText ? std::strtoll(execText, nullptr, 10) : mainNs;

    QApplication app(argc, argv);
    const double appMs = MsSince(execNs);
    const std::unique_ptr<QWidget> window = createWindow();
    const double windowMs = MsSince(execNs);
    FirstPaintWatcher watcher;
    // Must be in place before show and the event loop, or the first paint could pass unseen and
    // nothing would end exec.
    app.installEventFilter(&watcher);
    window->show();
    app.exec();
    const double paintedMs = MsSince(execNs);

    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in kilobytes, so 51,200 prints as 50.0.
    std::printf(
        "exec_to_main_ms %.2f\napplication_ms %.2f\nwindow_created_ms %.2f\nfirst_frame_ms %.2f\n"
        "peak_rss_mb %.1f\n",
        static_cast<double>(mainNs - execNs) / 1e6, appMs, windowMs, paintedMs,
        static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}
