/*
 * Gives marked widgets Qt's standard widget interface with the Window role, through a factory that
 * checks a dynamic property. Marking must come before the widget's interface is first queried,
 * because Qt caches it.
 */
#include "ui/accessibility/WindowAccessibility.h"

#include <QAccessibleWidget>
#include <QWidget>

namespace {

constexpr char kWindowProperty[] = "lunarconvWindow";

// QAccessibleWidget names a window by its title.
QAccessibleInterface* WindowFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (widget && widget->property(kWindowProperty).toBool()) return new QAccessibleWidget(widget, QAccessible::Window);
    return nullptr;
}

}  // namespace

void MarkAsWindow(QWidget* window) {
    // A static initialiser runs once, so marking further windows does not install the factory
    // again.
    static const bool installed = [] {
        QAccessible::installFactory(WindowFactory);
        return true;
    }();
    (void)installed;
    window->setProperty(kWindowProperty, true);
}
