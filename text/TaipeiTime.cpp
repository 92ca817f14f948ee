#include "text/TaipeiTime.h"

#include <QDateTime>
#include <QTimeZone>

std::optional<std::vector<TTaipeiOffset>> TaipeiOffsetsAt(QDate date, int minuteOfDay) {
    static const QTimeZone taipei("Asia/Taipei");
    if (!taipei.isValid()) return std::nullopt;
    // The clock's reading as if it were UTC; a reading is the clock's when the zone was at
    // offset `o` at the moment `reading - o`. The offsets to try are those a day before and
    // after, which include both sides of any change of the clocks; a minute shown twice was shown
    // first at the offset of the day before, the larger one.
    const QDateTime reading = QDateTime(date, QTime(0, 0), QTimeZone::utc()).addSecs(qint64{minuteOfDay} * 60);
    std::vector<TTaipeiOffset> offsets;
    for (const qint64 days : {-1, 1}) {
        const int seconds = taipei.offsetFromUtc(reading.addDays(days));
        const QDateTime moment = reading.addSecs(-seconds);
        const TTaipeiOffset offset{seconds / 60, taipei.isDaylightTime(moment)};
        const bool fits = taipei.offsetFromUtc(moment) == seconds;
        if (fits && (offsets.empty() || !(offsets.front() == offset))) offsets.push_back(offset);
    }
    return offsets;
}
