// What assistive technology reads for the window itself.
//
// The window is a scroll area, which Qt announces as a mere area (AT-SPI "filler"), so a
// screen reader would not announce it as a window. A marked window is announced as a
// window (AT-SPI "frame") named by its title; its controls stay as they are.
#pragma once

class QWidget;

// Marks the top-level `window`. The first call installs the accessibility factory that
// serves marked windows.
void MarkAsWindow(QWidget* window);
