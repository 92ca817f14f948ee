// Measures a window's start-up: from the program's exec to the window's first painted
// frame, and the peak resident memory.
#pragma once

#include <QWidget>

#include <functional>
#include <memory>

// Creates the application, then the window with `createWindow`, shows it and runs the event
// loop until its first paint has finished; prints the times of the phases, in ms after
// exec, and the peak resident memory in MB, one "name value" line each. The exec time comes
// from LUNARCONV_EXEC_NS (nanoseconds since the epoch, taken by scripts/bench-startup just
// before exec); without it the times count from the call. Returns the exit status.
int MeasureStartup(int argc, char* argv[], const std::function<std::unique_ptr<QWidget>()>& createWindow);
