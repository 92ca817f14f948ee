/*
 * Describes the picker once, at construction, with a sample date in its display format, then turns
 * date changes into delayed speech. Each change made with the focus restarts a single-shot timer,
 * so a burst of changes ends in one announcement.
 */
#include "ui/accessibility/PickerSpeech.h"

#include "text/SpokenText.h"
#include "ui/accessibility/Announcement.h"

#include <QDate>
#include <QDateTimeEdit>

TPickerSpeech::TPickerSpeech(QDateTimeEdit* picker, std::chrono::milliseconds quietTime)
    : QObject(picker), picker_(picker) {
    const QString example = QDate(2001, 6, 21).toString(picker->displayFormat());
    picker->setAccessibleDescription(
        QStringLiteral("依畫面所示的順序輸入日期，例如 %1；上、下鍵增減游標所在的欄；Alt+向下鍵開啟月曆").arg(example));

    quiet_.setSingleShot(true);
    quiet_.setInterval(quietTime);
    connect(picker, &QDateTimeEdit::dateChanged, this, [this] {
        if (picker_->hasFocus()) quiet_.start();
    });
    connect(&quiet_, &QTimer::timeout, this, [this] {
        // Focus may have left during the wait, so it is checked again; the signal follows either
        // way.
        if (picker_->hasFocus()) Announce(picker_, SpokenDate(picker_->date()));
        emit QuietTimeEnded();
    });
}
