// The program's start-up (application, window, show, event loop) to its first painted
// frame; see StartupProbe.h.
#include "bench/startup/StartupProbe.h"
#include "ui/Application.h"
#include "ui/window/Unit1.h"

int main(int argc, char* argv[]) {
    return MeasureStartup(argc, argv, [] {
        SetUpApplication();  // as main does, before the window
        return std::make_unique<TForm1>();
    });
}
