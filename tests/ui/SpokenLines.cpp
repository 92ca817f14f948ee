#include "SpokenLines.h"

#include <QAccessible>
#include <QApplication>
#include <QEvent>

namespace {

TSpokenLines* catching = nullptr;

void CatchEvent(QAccessibleEvent* event) {
    if (!catching) return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    if (event->type() == QAccessible::Announcement)
        catching->Lines += static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    if (catching->OnEvent) catching->OnEvent(event);
}

}  // namespace

TSpokenLines::TSpokenLines() {
    catching = this;
    QAccessible::installUpdateHandler(CatchEvent);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // So that Qt sends the events also where no bridge is active (offscreen).
    QAccessible::setActive(true);
#else
    // A notification's showing is seen whether or not a bridge is active.
    QApplication::instance()->installEventFilter(this);
#endif
}

TSpokenLines::~TSpokenLines() {
    QAccessible::installUpdateHandler(nullptr);
    catching = nullptr;
}

bool TSpokenLines::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show) {
        QAccessibleInterface* shown = QAccessible::queryAccessibleInterface(watched);
        if (shown && shown->role() == QAccessible::Notification) Lines += shown->text(QAccessible::Name);
    }
    return false;
}
