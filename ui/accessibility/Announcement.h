// Spoken announcements: a line that a screen reader speaks at once, without moving its focus,
// such as the result of a conversion or the day that the month calendar has moved to.
#pragma once

#include <QString>

class QWidget;

// Asks the screen reader to speak `text` on behalf of `source` (a widget of a shown window),
// every time it is called, also when the text is the same as the last one.
void Announce(QWidget* source, const QString& text);
