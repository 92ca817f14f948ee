#include "ui/window/CopyableLabel.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>

namespace {

void ShowCopyMenu(QLabel* label, QAction* more, QPoint at) {
    auto* menu = new QMenu(label);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own text for the item, as its edits show it, so that it is translated with them.
    QAction* copy = menu->addAction(QCoreApplication::translate("QWidgetTextControl", "&Copy"));
    copy->setObjectName(QStringLiteral("edit-copy"));
    copy->setShortcut(QKeySequence::Copy);  // shown beside the item
    copy->setEnabled(!label->text().isEmpty());
    QObject::connect(copy, &QAction::triggered, label, [label] {
        QGuiApplication::clipboard()->setText(label->hasSelectedText() ? label->selectedText() : label->text());
    });
    if (more) menu->addAction(more);
    menu->popup(label->mapToGlobal(at));
}

}  // namespace

void MakeCopyable(QLabel* label, QAction* more) {
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // and Ctrl+C once clicked
    label->setFocusPolicy(Qt::ClickFocus);
    // Qt's label offers a context menu only for links.
    label->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(label, &QWidget::customContextMenuRequested, label,
                     [label, more](QPoint at) { ShowCopyMenu(label, more, at); });
}
