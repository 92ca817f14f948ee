// What a screen reader hears from the date picker beyond its name and text: how to use it,
// as its description, and its date in full, once the keys that changed it have stopped.
//
// The date is spoken when it changes while the picker has the keyboard focus (Up, Down,
// Page Up, Page Down, a typed or pasted date, the wheel), after a short quiet time, so that
// a typed date is spoken once it is whole rather than at each digit, and held keys once
// they are let go. A date set from elsewhere (轉西曆) or in the open month calendar is left
// to what speaks there.
#pragma once

#include <QObject>
#include <QTimer>

#include <chrono>

class QDateTimeEdit;

class TPickerSpeech : public QObject {
    Q_OBJECT

public:
    // Longer than the pause between two keys of a typed date, short enough to answer a key.
    static constexpr std::chrono::milliseconds kQuietTime{700};

    // Makes `picker` spoken; a child of the picker, found by findChild<TPickerSpeech*>().
    explicit TPickerSpeech(QDateTimeEdit* picker, std::chrono::milliseconds quietTime = kQuietTime);

    // Whether a changed date waits for the quiet time to end.
    bool Waiting() const { return quiet_.isActive(); }

signals:
    // The quiet time has ended: the date was spoken if the picker still had the focus.
    void QuietTimeEnded();

private:
    QDateTimeEdit* picker_;
    QTimer quiet_;
};
