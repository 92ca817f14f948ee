// The program's start: the application's set-up, then its one window until it is closed.
#pragma once

// Sets up the application, once its QApplication exists and before any window: the
// window's resources, Qt's translation of its own texts for the user's language, the
// desktop file name that matches the menu entry, and the icon of every window.
void SetUpApplication();

// Creates the window Form1, shows it in its normal state at its place and runs the event
// loop until the window is closed. Returns the loop's exit code, 0 after a close.
int RunApplication();
