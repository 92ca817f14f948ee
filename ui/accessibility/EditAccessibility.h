// What assistive technology reads for the window's one-line edits (年, 月, 日).
//
// Qt's line edit reports its text as runs of no text attributes that each cover no text,
// and Orca 43 splits the line at such runs: it read an edit holding 90 as "9". A marked
// edit reports one run over its whole text, so that its value is read whole; everything
// else (name, role, states, text, caret, selection, editing) is what Qt's edit reports.
#pragma once

class QLineEdit;

// Marks `edit`. The first call installs the accessibility factory that serves marked edits.
void MarkAsWholeTextEdit(QLineEdit* edit);
