/*
 * Reads a date with an optional time and works out its four pillars beside the plain conversion.
 * Convert splits the time off the text, has the date converter read the rest, turns the Taiwan
 * clock time into UTC+8 minutes, and takes the pillars of that one moment or of each piece of a
 * span. Results stay in members, so the getters speak of the latest call, and the pillars are
 * emptied only once the date itself has converted.
 */
#include "cli/DatePillars.h"

#include "calendar/GregorianCalendar.h"
#include "text/TaipeiTime.h"
#include "text/WrittenTime.h"

#include <QDate>
#include <QString>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

using namespace LunarCalendar;

constexpr int kUtc8 = 8 * 60;

// "2001-02-04 02:29" of a minute of UTC+8.
std::string MinuteText(TMinute minute) {
    const int32_t day = DayOfMinute(minute);
    const std::chrono::year_month_day date{Platform::kDayZero + std::chrono::days{day}};
    // The product is taken in 64 bits, as minutes are counted. What is left is the minute of the
    // day: 870 prints as 14:30.
    const auto ofDay = static_cast<int>(minute - int64_t{day} * kMinutesPerDay);
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u %02d:%02d", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), ofDay / 60, ofDay % 60);
    return text;
}

// A civil minute of a date (it may run before or past the day) as Taiwan's clocks read it.
struct TCivilMinute {
    QDate Date;
    int Minute = 0;
};
// Minute 1440 of a date comes back as minute 0 of the next, so the offset lookup gets a real date
// and time of day.
TCivilMinute Normalized(int32_t dayNumber, int minute) {
    const int64_t at = MinuteOf(dayNumber, 0, minute);
    const int32_t day = DayOfMinute(at);
    const std::chrono::year_month_day date{Platform::kDayZero + std::chrono::days{day}};
    return {QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                  static_cast<int>(static_cast<unsigned>(date.day()))),
            static_cast<int>(at - int64_t{day} * kMinutesPerDay)};
}

std::string OffsetNote(const TTaipeiOffset& offset) {
    return offset.DaylightSaving ? "臺灣當時用UTC+9（夏令時間），換算為UTC+8" : "臺灣當時用UTC+9，換算為UTC+8";
}

}  // namespace

TDateTimeConverter::TDateTimeConverter(TNumbersAre numbers, bool leapMonth, bool pillars, TZiHour school)
    : dates_(numbers, leapMonth), pillarsOn_(pillars), school_(school) {}

bool TDateTimeConverter::Convert(std::string_view text) {
    // Error() prefers error_, so a message left from an earlier call would hide the date
    // converter's own.
    error_.clear();
    if (!pillarsOn_) return dates_.Convert(text);
    const TDateAndTime split = SplitTimeOfDay(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    if (!split.Message.isEmpty()) {
        error_ = split.Message.toStdString();
        return false;
    }
    // error_ is still empty here, so Error() hands out the message of dates_.
    if (!dates_.Convert(split.DateText.toStdString())) return false;
    const TConvertedDate& date = dates_.Date();
    const int32_t day = DayNumberOf(date.Year, date.Month, date.Day);
    pillars_ = {};
    const auto fail = [&](std::string message) {
        error_ = std::move(message);
        return false;
    };

    // The UTC+8 minutes of a civil minute of the date: one, two (shown twice) or none (skipped).
    std::string note;
    // An empty optional means no zone data, an empty list a skipped minute; callers must keep the
    // two apart. Calling it can also set note.
    const auto utc8 = [&](int civilMinute) -> std::optional<std::vector<TMinute>> {
        const TCivilMinute civil = Normalized(day, civilMinute);
        const auto offsets = TaipeiOffsetsAt(civil.Date, civil.Minute);
        if (!offsets) return std::nullopt;
        std::vector<TMinute> minutes;
        for (const TTaipeiOffset& offset : *offsets) {
            // At UTC+9 the offset is 540, so 540 - 480 = 60 minutes come off and 14:30 becomes
            // 13:30.
            minutes.push_back(MinuteOf(day, 0, civilMinute) - (offset.Minutes - kUtc8));
            if (offset.Minutes != kUtc8) note = OffsetNote(offset);
        }
        return minutes;
    };
    const auto noZoneData = [&] { return fail("沒有臺灣的時區資料（Asia/Taipei，套件 tzdata），無法換算當時的時間"); };

    const std::optional<TWrittenTime>& time = split.Time;
    if (time && time->Minute) {
        const auto minutes = utc8(*time->Minute);
        if (!minutes) return noZoneData();
        const std::string civil = MinuteText(MinuteOf(day, 0, *time->Minute));
        if (minutes->empty()) return fail(civil + "：臺灣的時鐘撥快一小時，跳過了這個時刻");
        // Both readings of a repeated minute must lie in the range before any pillar is asked for.
        for (const TMinute minute : *minutes)
            if (!HasPillars(minute)) return fail(civil + "：四柱只算到1911年至2012年");
        pillars_.HourKnown = true;
        // The UTC+9 reading is taken to be in front: 23:30 shown twice is 22:30 and then 23:30 in
        // UTC+8.
        if (minutes->size() == 2) {
            const TFourPillars first = FourPillarsAt(minutes->front(), school_);
            const TFourPillars second = FourPillarsAt(minutes->back(), school_);
            pillars_.Span.Pillars = {first, second};
            pillars_.Span.Starts = {minutes->front(), minutes->back()};
            // Equal pillars on both sides make one piece. The second entry is filled all the same,
            // so readers must go by Count.
            pillars_.Span.Count = first == second ? 1 : 2;
            pillars_.Note = "臺灣的時鐘撥回一小時，" + civil + "出現兩次：先為UTC+9（UTC+8 " +
                            MinuteText(minutes->front()) + "），後為UTC+8";
            return true;
        }
        pillars_.Span.Pillars[0] = FourPillarsAt(minutes->front(), school_);
        pillars_.Span.Starts[0] = minutes->front();
        pillars_.Span.Count = 1;
        if (!note.empty()) pillars_.Note = note + "：" + MinuteText(minutes->front());
        return true;
    }

    // A span: a 時辰 (子 from 23:00 the evening before, or from midnight when the day changes
    // then), or the whole date.
    int from = 0, to = 24 * 60;
    if (time) {
        // Branches count from 子 as 0, two hours each: 未 is 7, so 7 * 120 - 60 = 780 and the span
        // is 13:00 to 15:00. 子 starts at -60, the evening before.
        from = time->Branch * 120 - 60;
        to = from + 120;
        if (time->Branch == 0 && school_ == TZiHour::DayChangesAtMidnight) from = 0;
    }
    // A clock change at an end of the span: the span runs from the first reading of its start
    // to the last of its end. A skipped end (midnight, when the clocks went from 00:00 to
    // 01:00) is the moment they were put forward: 01:00 of the new offset.
    const auto end = [&](int civilMinute, bool first) -> std::optional<TMinute> {
        auto minutes = utc8(civilMinute);
        if (!minutes) return std::nullopt;
        if (minutes->empty()) {
            const std::string noteBefore = note;  // a day that ends where the clocks jump was all at its offset
            // With 00:00 skipped, 01:00 at UTC+9 is 00:00 in UTC+8, the very moment of the jump.
            minutes = utc8(civilMinute + 60);
            note = noteBefore;
            if (!minutes || minutes->empty()) return std::nullopt;
            return minutes->front();
        }
        return first ? minutes->front() : minutes->back();
    };
    const std::optional<TMinute> start = end(from, true), stop = end(to, false);
    if (!start || !stop) return noZoneData();
    // The stop is outside the span, so the last minute tested is the one before it.
    if (!HasPillars(*start) || !HasPillars(*stop - 1)) return fail("四柱只算到1911年至2012年");
    if (time) {
        pillars_.HourKnown = true;
        pillars_.Span = PillarsOver(*start, *stop, [&](TMinute minute) { return FourPillarsAt(minute, school_); });
    } else {
        // Over a whole date the day pillar is fixed to that of the written date and the hour left
        // blank, so that only the year and month pillars can split the span.
        pillars_.Span = PillarsOver(*start, *stop, [&](TMinute minute) {
            TFourPillars pillars = FourPillarsAt(minute, school_);
            pillars.Day = DayPillarOf(day);
            pillars.Hour = {};
            return pillars;
        });
    }
    const TPillarSpan& span = pillars_.Span;
    for (std::size_t i = 1; i < span.Count; ++i) {
        if (!pillars_.Changes.empty()) pillars_.Changes += "；";
        const auto names = PillarNames(span.Pillars[i].Hour);
        // A new month pillar is named by the solar term that opens it, any other change by the
        // hour that begins, as in 未時.
        pillars_.Changes += span.Pillars[i].Month != span.Pillars[i - 1].Month
                                ? std::string(OpeningTermAt(span.Starts[i]).Name())
                                : std::string(names[1]) + "時";
        pillars_.Changes += " " + MinuteText(span.Starts[i]);
    }
    if (!note.empty()) pillars_.Note = note;
    return true;
}
