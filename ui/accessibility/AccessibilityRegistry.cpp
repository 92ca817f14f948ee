#include "ui/accessibility/AccessibilityRegistry.h"

#include "ui/accessibility/DayTableAccessibility.h"
#include "ui/accessibility/EditAccessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QString>
#include <QTableView>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <utility>

namespace {

// What a widget is marked as, kept as a property of the widget.
enum class TMark : uint8_t { Window = 1, ResultLabel, Notification, DropDown, WholeTextEdit, DayTable };
constexpr char kMarkProperty[] = "lunarconvAccessibleMark";
constexpr char kNameProperty[] = "lunarconvAccessibleName";

// A label named by its text alone, in a role of its own.
class TextNamedLabelAccessible : public QAccessibleWidget {
public:
    TextNamedLabelAccessible(QLabel* label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

class DropDownAccessible : public QAccessibleWidget {
public:
    DropDownAccessible(QWidget* popup, const QString& name) : QAccessibleWidget(popup, QAccessible::Pane, name) {}

    QAccessibleInterface* parent() const override {
        QWidget* control = widget()->parentWidget();
        return control ? QAccessible::queryAccessibleInterface(control) : QAccessibleWidget::parent();
    }
};

QAccessibleInterface* MarkedWidgetFactory(const QString&, QObject* object) {
    auto* widget = qobject_cast<QWidget*>(object);
    if (!widget) return nullptr;
    const QVariant mark = widget->property(kMarkProperty);
    if (!mark.isValid()) return nullptr;
    switch (static_cast<TMark>(mark.toInt())) {
        case TMark::Window:
            return new QAccessibleWidget(widget, QAccessible::Window);  // named by the window's title
        case TMark::ResultLabel:
            return new TextNamedLabelAccessible(static_cast<QLabel*>(widget), QAccessible::StaticText);
        case TMark::Notification:
            return new TextNamedLabelAccessible(static_cast<QLabel*>(widget), QAccessible::Notification);
        case TMark::DropDown:
            return new DropDownAccessible(widget, widget->property(kNameProperty).toString());
        case TMark::WholeTextEdit:
            return NewWholeTextEditAccessible(static_cast<QLineEdit*>(widget));
        case TMark::DayTable:
            return NewDayTableAccessible(static_cast<QTableView*>(widget));
    }
    return nullptr;
}

void Mark(QWidget* widget, TMark mark) {
    static const bool installed = [] {
        QAccessible::installFactory(MarkedWidgetFactory);
        return true;
    }();
    (void)installed;
    widget->setProperty(kMarkProperty, static_cast<int>(mark));
}

}  // namespace

void MarkAsWindow(QWidget* window) { Mark(window, TMark::Window); }

void MarkAsResultLabel(QLabel* label) { Mark(label, TMark::ResultLabel); }

void MarkAsNotification(QLabel* label) { Mark(label, TMark::Notification); }

void MarkAsDropDown(QWidget* popup, const QString& name) {
    popup->setProperty(kNameProperty, name);
    Mark(popup, TMark::DropDown);
}

void MarkAsWholeTextEdit(QLineEdit* edit) {
    Mark(edit, TMark::WholeTextEdit);
    // With accessibility on from the start, Qt has already made the edit its own interface
    // while constructing it; that one goes, so that the next query makes the marked one.
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(edit);
    if (made && !IsWholeTextEditAccessible(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void MarkAsDayTable(QTableView* days, std::function<QString(int row, int column)> name) {
    SetDayCellNames(days, std::move(name));
    Mark(days, TMark::DayTable);
    // With a screen reader running, Qt may have made the table its own interface while the
    // calendar was being built; that one goes, so that the next query makes the marked one.
    if (!QAccessible::isActive()) return;
    QAccessibleInterface* made = QAccessible::queryAccessibleInterface(days);
    if (made && !IsDayTableAccessible(made)) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}
