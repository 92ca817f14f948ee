// The same start-up for an empty Qt window of the program's size, linked with Qt Widgets
// only: the yardstick that makes the program's figures comparable across machines.
#include "bench/startup/StartupProbe.h"

int main(int argc, char* argv[]) {
    return MeasureStartup(argc, argv, [] {
        auto window = std::make_unique<QWidget>();
        window->resize(577, 200);
        return window;
    });
}
