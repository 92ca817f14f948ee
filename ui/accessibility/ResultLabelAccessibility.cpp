/*
 * Names marked labels by their own text, read afresh at each query, through a factory that
 * recognises a dynamic property. The label must be marked before Qt first builds and caches its
 * interface.
 */
#include "ui/accessibility/ResultLabelAccessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace {

constexpr char kResultLabelProperty[] = "lunarconvResultLabel";

class ResultLabelAccessible : public QAccessibleWidget {
public:
    explicit ResultLabelAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        // An empty text is returned as it is, without falling back to the base class's name.
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* ResultLabelFactory(const QString&, QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (label && label->property(kResultLabelProperty).toBool()) return new ResultLabelAccessible(label);
    // Null leaves an unmarked label to the other factories and Qt's own interface.
    return nullptr;
}

}  // namespace

void MarkAsResultLabel(QLabel* label) {
    static const bool installed = [] {
        QAccessible::installFactory(ResultLabelFactory);
        return true;
    }();
    (void)installed;
    label->setProperty(kResultLabelProperty, true);
}
