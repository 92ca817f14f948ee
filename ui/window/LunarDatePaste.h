// Dates pasted or dropped into the lunar date's edits (年, 月, 日). A plain number goes into
// the edit as typed text does; any other text is read as a written date: a lunar date fills
// all three edits and ticks or clears 閏月 (a month and day alone leave 年), and anything else
// leaves the edits as they were, with a message saying why.
#pragma once

#include "text/WrittenDate.h"

#include <QObject>

#include <functional>

class QAction;
class QLineEdit;
class QMenu;

class TLunarDatePaste : public QObject {
    Q_OBJECT
public:
    // Watches `edits` for pastes (Ctrl+V, Shift+Insert, the middle button, the context menu's
    // Paste) and drops; `take` gets each lunar date read with the note of the words read past
    // around it (empty for none), `refuse` each message.
    TLunarDatePaste(QObject* parent, std::initializer_list<QLineEdit*> edits,
                    std::function<void(const TWrittenLunarDate&, const QString&)> take,
                    std::function<void(const QString&)> refuse);

    // Whether a pasted text goes into the edit as it is: a number that the conversion reads.
    static bool IsPlainNumber(const QString& text);
    // The Paste of a line edit's own context menu.
    static QAction* PasteAction(const QMenu& menu);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // True when the text was taken or refused here, false when the edit is to paste it.
    bool Read(const QString& text);

    std::function<void(const TWrittenLunarDate&, const QString&)> take_;
    std::function<void(const QString&)> refuse_;
};
