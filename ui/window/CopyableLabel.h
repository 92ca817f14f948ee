// Labels whose text the user can copy: selected with the mouse, then Ctrl+C or the context
// menu's Copy. They take the focus on a click only, so they stay out of the Tab order.
#pragma once

class QAction;
class QLabel;

// Makes `label` copyable. Its context menu's Copy (in the user's language where Qt has a
// translation) copies the selected text, or the whole text when none is selected; `more`, if
// given, follows it in the menu.
void MakeCopyable(QLabel* label, QAction* more = nullptr);
