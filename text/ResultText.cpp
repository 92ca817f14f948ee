/*
 * Gathers a lunar date's numbers and names for display, the QString form taking its names from the
 * view form so that both give the same labels.
 */
#include "text/ResultText.h"

#include "platform/IntText.h"
#include "text/Utf8Text.h"

namespace {}  // namespace

TLunarResultNames LunarResultNames(const LunarCalendar::TLunarDate& date) {
    std::string_view month = date.MonthName.View();
    // The range check keeps the index inside the 13 labels; a month outside 1 to 12 keeps the
    // date's own MonthName.
    if (date.IsLeapMonth && date.Month >= 1 && date.Month <= 12)
        month = kLeapMonthLabels[static_cast<std::size_t>(date.Month)];
    return {date.YearName.View(), month, date.DayName.View(), date.Horoscope.View()};
}

TLunarResultTexts LunarResultTexts(const LunarCalendar::TLunarDate& date) {
    const TLunarResultNames names = LunarResultNames(date);
    return {QString::fromStdString(Platform::IntToStr(date.Year)),
            QString::fromStdString(Platform::IntToStr(date.Month)),
            QString::fromStdString(Platform::IntToStr(date.Day)),
            FromUtf8(names.YearName),
            FromUtf8(names.MonthName),
            FromUtf8(names.DayName),
            FromUtf8(names.Horoscope)};
}
