/*
 * Answers assistive technology's text and editing calls for a line edit by forwarding them to the
 * live widget, so no copy of the text or caret is held here. Offsets count QString code units and
 * ranges exclude their end, while QLineEdit takes a start and a length, so calls convert between
 * the two. Deletion and insertion both go through replaceText, which applies the read-only and
 * validator checks in one place.
 */
#include "ui/accessibility/EditAccessibility.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QLineEdit>
#include <QValidator>

namespace {

class EditAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit EditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    // With several base classes each interface lies at its own address inside the object, so the
    // pointer must be cast to the requested base before it becomes a void*.
    void* interface_cast(QAccessible::InterfaceType type) override {
        if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return Edit()->text();
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !Edit()->isReadOnly();
        state.readOnly = Edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // The one run of attributes: none, over the whole text.
    QString attributes(int, int* startOffset, int* endOffset) const override {
        *startOffset = 0;
        *endOffset = characterCount();
        return {};
    }

    QString text(int startOffset, int endOffset) const override {
        return Edit()->text().mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return static_cast<int>(Edit()->text().size()); }

    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }

    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
        *startOffset = *endOffset = 0;
        // The offsets are already zero here, so a caller asking for a selection that does not
        // exist reads an empty range.
        if (selectionIndex != 0 || !Edit()->hasSelectedText()) return;
        *startOffset = Edit()->selectionStart();
        *endOffset = Edit()->selectionEnd();
    }
    // A line edit holds one selection at most, so adding one replaces whatever was selected.
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int selectionIndex) override {
        if (selectionIndex == 0) Edit()->deselect();
    }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override {
        // Offsets 2 to 5 become start 2 and length 3.
        if (selectionIndex == 0) Edit()->setSelection(startOffset, endOffset - startOffset);
    }

    // A character's place on the screen, measured from the caret (the middle of the caret's
    // rectangle), which takes the edit's margins, alignment and scrolling into account.
    QRect characterRect(int offset) const override {
        const QString shown = Edit()->text();
        if (offset < 0 || offset >= shown.size()) return {};
        const QFontMetrics metrics(Edit()->font());
        const QRect caret = Edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // With the caret's middle at x 50, the caret after two digits and each digit 8 pixels
        // wide, offset 0 gives 50 + 0 - 16 = 34.
        const int x = caret.center().x() + metrics.horizontalAdvance(shown.left(offset)) -
                      metrics.horizontalAdvance(shown.left(Edit()->cursorPosition()));
        const QRect box(x, caret.y(), metrics.horizontalAdvance(shown.at(offset)), caret.height());
        return box.translated(Edit()->mapToGlobal(QPoint(0, 0)));
    }
    int offsetAtPoint(const QPoint& point) const override {
        // The point is in screen coordinates, as characterRect's boxes are; a point on no
        // character gives -1.
        for (int offset = 0; offset < characterCount(); ++offset)
            if (characterRect(offset).contains(point)) return offset;
        return -1;
    }
    void scrollToSubstring(int startIndex, int endIndex) override {
        // The edit scrolls to keep its caret in view. Going to the end first and the start last
        // leaves the start visible even when the range is wider than the edit.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    void deleteText(int startOffset, int endOffset) override { replaceText(startOffset, endOffset, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    // As typing would: not in a read-only edit, and through the edit's validator.
    void replaceText(int startOffset, int endOffset, const QString& text) override {
        if (Edit()->isReadOnly()) return;
        // This changes a copy, so a refused text leaves the edit as it was. Replacing 0 to 1 of
        // "90" with "10" gives "100" with the caret at 2.
        QString changed = Edit()->text().replace(startOffset, endOffset - startOffset, text);
        int caret = startOffset + static_cast<int>(text.size());
        // The validator may rewrite both the text and the caret. An Intermediate result is
        // accepted, since a value may be built up in steps.
        if (const QValidator* validator = Edit()->validator();
            validator && validator->validate(changed, caret) == QValidator::Invalid)
            return;
        Edit()->setText(changed);
        // setText moves the caret to the end, so the caret is placed after it.
        Edit()->setCursorPosition(caret);
    }

private:
    // The cast holds because the constructor takes nothing but a QLineEdit.
    QLineEdit* Edit() const { return static_cast<QLineEdit*>(widget()); }
};

}  // namespace

QAccessibleInterface* NewWholeTextEditAccessible(QLineEdit* edit) { return new EditAccessible(edit); }

// False for a null pointer as well as for another kind of interface.
bool IsWholeTextEditAccessible(QAccessibleInterface* made) { return dynamic_cast<EditAccessible*>(made) != nullptr; }
