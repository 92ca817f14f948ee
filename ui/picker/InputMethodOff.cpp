/*
 * A filter on the control lets it answer each input method query first, then overwrites only the
 * enabled answer with false.
 */
#include "ui/picker/InputMethodOff.h"

#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>

namespace {

class InputMethodOffFilter : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::InputMethodQuery) return false;
        // Called directly, event() skips the event filters, so this does not recurse.
        watched->event(event);  // the other answers as the control gives them
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() & Qt::ImEnabled) query->setValue(Qt::ImEnabled, false);
        // True keeps the control from answering again and undoing the override.
        return true;
    }
};

}  // namespace

void TurnInputMethodOff(QWidget* control, bool digitsOnly) {
    control->setAttribute(Qt::WA_InputMethodEnabled, false);
    control->setInputMethodHints((digitsOnly ? Qt::ImhDigitsOnly : Qt::ImhNone) | Qt::ImhPreferNumbers |
                                 Qt::ImhNoPredictiveText);
    control->installEventFilter(new InputMethodOffFilter(control));
}
