// What assistive technology reads for the window's one-line edits (年, 月, 日).
//
// Qt's line edit reports its text as runs of no text attributes that each cover no text
// (the run at offset n is [n, n)), and Orca 43 splits the line at such runs: it read an edit
// holding 90 as "9". Every Qt that the program builds on does so: Qt 6.4 (Debian 12) and
// Qt 6.8.2 (Debian 13) alike, so this interface serves every Qt version; SpeechTest fails
// once Qt's own edit reports a run over its text, and this may then be left to such Qt. A marked
// edit (MarkAsWholeTextEdit, ui/accessibility/AccessibilityRegistry.h) reports one run over
// its whole text, so that its value is read whole; everything else (name, role, states, text,
// caret, selection, editing) is what Qt's edit reports.
#pragma once

class QAccessibleInterface;
class QLineEdit;

// The interface of a marked edit.
QAccessibleInterface* NewWholeTextEditAccessible(QLineEdit* edit);

// Whether `made` is the interface of a marked edit.
bool IsWholeTextEditAccessible(QAccessibleInterface* made);
