/*
 * Converts the whole range in both directions with the engine and with ICU, and reports on stderr
 * where the results part. A date the engine refuses becomes a zero value instead of ending the
 * pass, so it counts as a difference wherever ICU gives another answer. Both passes share the one
 * ICU calendar that ReportAgreement creates; the limit kShownRuns cuts the printed details, not
 * the totals.
 */
#include "AgreementCheck.h"

#include "calendar/LunarCalendar.h"
#include "IcuChineseCalendar.h"
#include "platform/Exceptions.h"

#include <cstdio>

namespace {

constexpr int kShownRuns = 20;  // runs of differing dates printed

void PrintDay(const char* label, Platform::TDateTime day) {
    uint16_t y = 0, m = 0, d = 0;
    Platform::DecodeDate(day, y, m, d);
    std::fprintf(stderr, "%s%04u-%02u-%02u", label, y, m, d);
}

// Prints the runs of consecutive differing days, e.g. "1917-03-23 .. 1917-04-20 (29 days)".
void CompareGregorianToLunar(TIcuChineseCalendar& icu) {
    int differences = 0;
    int runs = 0;
    int runLength = 0;
    Platform::TDateTime runStart = 0;
    const std::vector<Platform::TDateTime> days = AllGregorianDays();
    for (const Platform::TDateTime day : days) {
        TLunarYmd engine{0, 0, 0};
        try {
            LunarCalendar::GregorianToLunar(day, engine.Year, engine.Month, engine.Day);
        } catch (const Platform::Exception&) {
            engine = {0, 0, 0};  // a day the engine refuses: compared as no date
        }
        // Stands outside the try block, so an ICU failure (std::runtime_error) is not counted as a
        // difference but leaves the pass and reaches main.
        const TLunarYmd other = icu.ToLunar(day);
        const bool same = engine == other;
        if (!same) {
            ++differences;
            // True on the first day of a run only; later days just lengthen it. The text printed
            // here has no line end, because the closing step below completes it.
            if (runLength++ == 0) {
                runStart = day;
                if (++runs <= kShownRuns)
                    std::fprintf(stderr, "  engine %d/%d/%d, ICU %d/%d/%d on ", engine.Year, engine.Month, engine.Day,
                                 other.Year, other.Month, other.Day);
            }
        }
        // A run closes on the first day that agrees, or on the last day of the range, which has no
        // day after it. If days 10, 11 and 12 differ and 13 agrees, the run closes at 13 with
        // runStart 10 and runLength 3.
        if ((same || day == days.back()) && runLength > 0) {
            if (runs <= kShownRuns) {
                PrintDay("", runStart);
                std::fprintf(stderr, " (%d days)\n", runLength);
            }
            runLength = 0;
        }
    }
    std::fprintf(stderr, "Gregorian to lunar: %d of %zu days differ between the engine and ICU (%d runs)\n",
                 differences, days.size(), runs);
}

// Prints each lunar month with differing days once.
void CompareLunarToGregorian(TIcuChineseCalendar& icu) {
    int differences = 0;
    int months = 0;
    TLunarYmd lastMonth{0, 0, 0};
    const std::vector<TLunarYmd> dates = AllLunarDates();
    for (const TLunarYmd& date : dates) {
        Platform::TDateTime engine = 0;
        try {
            engine = LunarCalendar::LunarToGregorian(date.Year, date.Month, date.Day);
        } catch (const Platform::Exception&) {
            engine = 0;  // a date the engine refuses: compared as no date
        }
        const Platform::TDateTime other = icu.ToGregorian(date);
        if (engine == other) continue;
        ++differences;
        // One remembered month is enough because the dates come in calendar order, which keeps the
        // days of a month together. A leap month has a negative number, so it counts apart from
        // the month it repeats.
        if (date.Year == lastMonth.Year && date.Month == lastMonth.Month) continue;
        lastMonth = date;
        if (++months <= kShownRuns) {
            std::fprintf(stderr, "  lunar %d/%d from day %d:", date.Year, date.Month, date.Day);
            PrintDay(" engine ", engine);
            PrintDay(", ICU ", other);
            std::fprintf(stderr, "\n");
        }
    }
    std::fprintf(stderr, "Lunar to Gregorian: %d of %zu lunar dates differ between the engine and ICU (%d months)\n",
                 differences, dates.size(), months);
}

}  // namespace

void ReportAgreement() {
    TIcuChineseCalendar icu;
    CompareGregorianToLunar(icu);
    CompareLunarToGregorian(icu);
}
