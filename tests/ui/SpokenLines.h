// What the program asks a screen reader to speak at once, caught as a screen reader's bridge
// receives it: from Qt 6.8 an announcement event; before, a widget in the role Notification
// being shown, with the name it reports (ui/accessibility/Announcement.cpp). It catches from
// its construction to its destruction, once the application exists; one at a time.
#pragma once

#include <QObject>
#include <QStringList>

#include <functional>

class QAccessibleEvent;

class TSpokenLines : public QObject {
public:
    TSpokenLines();
    ~TSpokenLines() override;
    TSpokenLines(const TSpokenLines&) = delete;
    TSpokenLines& operator=(const TSpokenLines&) = delete;

    QStringList Lines;

    // Also given every accessibility event that Qt sends meanwhile, for a test that looks
    // at more than what is spoken (Qt sends them only while a bridge is active).
    std::function<void(QAccessibleEvent*)> OnEvent;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
