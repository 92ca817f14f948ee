#include "ui/accessibility/Announcement.h"

#include "ui/accessibility/AccessibilityRegistry.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QtGlobal>
#include <QTimer>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

void Announce(QWidget* source, const QString& text) {
    if (!source) return;
    QAccessibleAnnouncementEvent event(source, text);
    QAccessible::updateAccessibility(&event);
}

#else

// Before Qt 6.8 there is no announcement event. A screen reader speaks a notification when
// it is shown, so the text is put on a label of the window that reports the role
// Notification and draws nothing, shown and soon hidden again (so that a review of the
// window skips it). Orca 43 speaks it as "通知" and the text. It stays shown for a few
// seconds: Orca drops a queued "shown" once a "hidden" of the same object follows it, and
// lags by a second or more behind fast typing.
namespace {

constexpr char kAnnouncerName[] = "lunarconvAnnouncer";
constexpr int kShownMilliseconds = 5000;

// Seen by assistive technology only.
class UndrawnLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent*) override {}
};

QLabel* AnnouncerOf(QWidget* window) {
    if (auto* label = window->findChild<QLabel*>(QLatin1String(kAnnouncerName), Qt::FindDirectChildrenOnly))
        return label;
    auto* label = new UndrawnLabel(window);
    label->setObjectName(QLatin1String(kAnnouncerName));
    MarkAsNotification(label);
    label->setGeometry(0, 0, 1, 1);
    label->hide();
    auto* timer = new QTimer(label);
    timer->setSingleShot(true);
    timer->setInterval(kShownMilliseconds);
    QObject::connect(timer, &QTimer::timeout, label, &QWidget::hide);
    return label;
}

}  // namespace

// Shown whether or not a screen reader listens, as Qt's own widgets send their events: the
// label draws nothing, and the accessibility bridge drops what no one listens to.
void Announce(QWidget* source, const QString& text) {
    if (!source) return;
    QLabel* label = AnnouncerOf(source->window());
    label->hide();  // shown anew, so that the same text is spoken again
    label->setText(text);
    label->show();
    label->findChild<QTimer*>()->start();
}

#endif
