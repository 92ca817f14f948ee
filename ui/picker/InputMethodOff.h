// Turns the input method off for a control that takes numbers: the picker and the lunar date's
// edits. With a Chinese input method running, the number row types Zhuyin symbols in its
// Chinese mode and full-width digits in its full-width mode; for a control with the input
// method off, the platform leaves it out, and the keys type plain digits in every mode.
//
// The platform asks the focused object (Qt::ImEnabled), which a line edit answers with true
// whatever Qt::WA_InputMethodEnabled says; the filter answers false. The hints ask for digits
// where a platform consults an input method all the same.
#pragma once

class QWidget;

void TurnInputMethodOff(QWidget* control, bool digitsOnly);
