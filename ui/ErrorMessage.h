// How the window tells the user that a conversion failed.
#pragma once

#include <QString>

#include <string_view>

class QWidget;

// The application's title from the executable's path: the file name cut at its first ".",
// the first character as it is and every later one in lower case ("/usr/bin/LunarConv.bin"
// gives "Lunarconv", "/usr/bin/lunarconv" gives "lunarconv").
QString ApplicationTitle(const QString& executablePath);

// The text shown for an error message: a "." is added unless the message is empty or ends
// in a character whose code is at most that of "." (so "!" or a closing "." adds none).
QString ErrorText(std::string_view message);

// Shows the message in a modal box with the critical icon, one OK button and the
// application's title, and returns when the user closes it.
void ShowErrorMessage(QWidget* parent, std::string_view message);
