#include "ui/accessibility/PickerSpeech.h"

#include "ui/accessibility/Announcement.h"
#include "ui/core/SpokenText.h"

#include <QDate>
#include <QDateTimeEdit>
#include <QTimer>

namespace {

// Longer than the pause between two keys of a typed date, short enough to answer a key.
constexpr int kQuietMilliseconds = 700;

}  // namespace

void MakePickerSpoken(QDateTimeEdit* picker) {
    const QString example = QDate(2001, 6, 21).toString(picker->displayFormat());
    picker->setAccessibleDescription(
        QStringLiteral("依畫面所示的順序輸入日期，例如 %1；上、下鍵增減游標所在的欄；Alt+向下鍵開啟月曆").arg(example));

    auto* quiet = new QTimer(picker);
    quiet->setSingleShot(true);
    quiet->setInterval(kQuietMilliseconds);
    QObject::connect(picker, &QDateTimeEdit::dateChanged, quiet, [picker, quiet] {
        if (picker->hasFocus()) quiet->start();
    });
    QObject::connect(quiet, &QTimer::timeout, picker, [picker] {
        if (picker->hasFocus()) Announce(picker, SpokenDate(picker->date()));
    });
}
