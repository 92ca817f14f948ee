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

// What the box shows of an error text, so that the box fits on any screen: every line is
// wrapped at kShownLineLength characters, after its last blank before that if it has one;
// of more than kShownLines lines, the first and the last ones are kept around a "…" line.
inline constexpr int kShownLineLength = 60;
inline constexpr int kShownLines = 12;
struct ShownText {
    QString Text;
    bool Complete = true;  // false when lines were left out
};
ShownText ShownErrorText(const QString& text);

// Shows the message in a modal box with the critical icon, one OK button and the
// application's title, in the font of `parent` (its Chinese in the same face, its Latin
// letters in a proportional one), and returns when the user closes it. When the box cannot show the
// whole text, the whole text is in the box's details as well.
void ShowErrorMessage(QWidget* parent, std::string_view message);
