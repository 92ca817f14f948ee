/*
 * An event filter sees each paste or drop before the edit does and hands its text to one reader,
 * whose answer settles the event. True means a callback has dealt with the text and the event
 * stops here; false lets the edit insert it in its own way. Paste from the context menu comes as
 * an action, not an event on the edit, so the menu is built here and that action rewired to the
 * same reader.
 */
#include "ui/window/LunarDatePaste.h"

#include "text/HalfWidth.h"
#include "text/WordsAroundDate.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>

TLunarDatePaste::TLunarDatePaste(QObject* parent, std::initializer_list<QLineEdit*> edits,
                                 std::function<void(const TWrittenLunarDate&, const QString&)> take,
                                 std::function<void(const QString&)> refuse)
    : QObject(parent), take_(std::move(take)), refuse_(std::move(refuse)) {
    for (QLineEdit* edit : edits) edit->installEventFilter(this);
}

bool TLunarDatePaste::IsPlainNumber(const QString& text) {
    // What the edit keeps of a paste: its first line, in half-width characters.
    static const QRegularExpression number(
        QStringLiteral(R"(^\s*[+-]?(?:[0-9]*|\$[0-9A-Fa-f]*|0[xX][0-9A-Fa-f]*)\s*$)"));
    // The digits are optional, so an empty text or a lone "$" also counts as plain and is left to
    // the edit. "12\nabc" is cut to "12" and matches.
    return number.match(HalfWidth(text.section(QLatin1Char('\n'), 0, 0))).hasMatch();
}

bool TLunarDatePaste::Read(const QString& text) {
    if (IsPlainNumber(text)) return false;
    const TWrittenDate read = ReadWrittenDate(text, TNumbersAre::Lunar);
    // The lunar reading is tested first and wins if both are set; the reader's message serves only
    // when neither is.
    if (read.Lunar)
        take_(*read.Lunar, WordsAsideNote(read.WordsAside));
    else if (read.Gregorian)
        refuse_(QStringLiteral("這是西曆日期：請貼到「西曆」欄"));
    else
        refuse_(read.Message);
    return true;
}

QAction* TLunarDatePaste::PasteAction(const QMenu& menu) {
    // Named so by newer Qt; before that known by the Paste key written after its text.
    const QString key = QLatin1Char('\t') + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    // The tab in the key makes the whole shortcut match: "\tCtrl+V" is not found at the end of
    // "\tShift+Ctrl+V".
    for (QAction* action : menu.actions())
        if (action->objectName() == QLatin1String("edit-paste") || action->text().endsWith(key)) return action;
    return nullptr;
}

bool TLunarDatePaste::eventFilter(QObject* watched, QEvent* event) {
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (!edit) return false;
    switch (event->type()) {
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->matches(QKeySequence::Paste))
                return Read(QGuiApplication::clipboard()->text(QClipboard::Clipboard));
            return false;
        case QEvent::MouseButtonRelease:
            if (static_cast<QMouseEvent*>(event)->button() == Qt::MiddleButton &&
                QGuiApplication::clipboard()->supportsSelection())
                return Read(QGuiApplication::clipboard()->text(QClipboard::Selection));
            return false;
        case QEvent::Drop: {
            auto* drop = static_cast<QDropEvent*>(event);
            if (!drop->mimeData()->hasText() || !Read(drop->mimeData()->text())) return false;
            drop->acceptProposedAction();
            return true;
        }
        case QEvent::ContextMenu: {
            // The edit's own menu, its Paste read here like Ctrl+V.
            QMenu* menu = edit->createStandardContextMenu();
            // popup() returns at once, so the menu has to delete itself when it closes.
            menu->setAttribute(Qt::WA_DeleteOnClose);
            if (QAction* paste = PasteAction(*menu)) {
                // Without this the edit's own slot would insert the text as well as having it read
                // here.
                disconnect(paste, &QAction::triggered, nullptr, nullptr);
                connect(paste, &QAction::triggered, edit, [this, edit] {
                    const QString text = QGuiApplication::clipboard()->text(QClipboard::Clipboard);
                    // paste() sends no key event, so the text does not come through this filter a
                    // second time.
                    if (!Read(text)) edit->paste();
                });
            }
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
        default:
            return false;
    }
}
