/*
 * Gives marked popups their own accessible interface. Marking stores the name in a dynamic
 * property, and the factory builds an interface when it finds that property. Qt caches an object's
 * interface, so a popup must be marked before it is first queried.
 */
#include "ui/accessibility/DropDownAccessibility.h"

#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

constexpr char kDropDownProperty[] = "lunarconvDropDown";

class DropDownAccessible : public QAccessibleWidget {
public:
    DropDownAccessible(QWidget* popup, const QString& name) : QAccessibleWidget(popup, QAccessible::Pane, name) {}

    QAccessibleInterface* parent() const override {
        QWidget* control = widget()->parentWidget();
        return control ? QAccessible::queryAccessibleInterface(control) : QAccessibleWidget::parent();
    }
};

QAccessibleInterface* DropDownFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant name = widget->property(kDropDownProperty);
    // An unset property reads as an invalid QVariant, so a popup marked with an empty name still
    // counts as marked.
    return name.isValid() ? new DropDownAccessible(widget, name.toString()) : nullptr;
}

}  // namespace

void MarkAsDropDown(QWidget* popup, const QString& name) {
    static const bool installed = [] {
        QAccessible::installFactory(DropDownFactory);
        return true;
    }();
    (void)installed;
    popup->setProperty(kDropDownProperty, name);
}
