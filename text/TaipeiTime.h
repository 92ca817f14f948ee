// Taiwan's civil time as the system's time-zone data (tzdata, Asia/Taipei) gives it: UTC+8,
// but UTC+9 in 1937-10-01 .. 1945-09-20 and in the daylight-saving summers of 1946..1979.
#pragma once

#include <QDate>

#include <optional>
#include <vector>

struct TTaipeiOffset {
    int Minutes = 8 * 60;  // ahead of UTC
    bool DaylightSaving = false;
    friend bool operator==(const TTaipeiOffset&, const TTaipeiOffset&) = default;
};

// The offsets that Taiwan's clocks were at when they showed a minute (0..1439) of a date,
// earlier first: one; none for a minute that they skipped when they were put forward; two
// for one that they showed twice when they were put back. None at all (nullopt) when the
// system has no time-zone data for Asia/Taipei.
std::optional<std::vector<TTaipeiOffset>> TaipeiOffsetsAt(QDate date, int minuteOfDay);
