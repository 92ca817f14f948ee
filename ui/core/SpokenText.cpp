/*
 * Builds spoken lines from fixed Traditional Chinese templates, bypassing the locale's date names.
 * The Gregorian result reuses the plain date line, so both read alike.
 */
#include "ui/core/SpokenText.h"

#include "calendar/LunarCalendar.h"

#include <QDate>

#include <string_view>

namespace {

// A string_view need not end in a null character, so its length is passed along.
QString FromUtf8(std::string_view text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

// The weekday's name, not the locale's: the window speaks Traditional Chinese everywhere.
QString WeekdayName(const QDate& date) {
    static const char16_t* const names[] = {u"星期一", u"星期二", u"星期三", u"星期四",
                                            u"星期五", u"星期六", u"星期日"};
    // dayOfWeek() runs from 1 for Monday to 7 for Sunday but is 0 for an invalid date, so callers
    // must pass a valid one.
    return QString::fromUtf16(names[date.dayOfWeek() - 1]);
}

QString RocYear(int year) {
    // The sign becomes the word 前: -1 reads 民國前1年.
    if (year < 0) return QStringLiteral("民國前%1年").arg(-year);
    return QStringLiteral("民國%1年").arg(year);
}

}  // namespace

QString SpokenDate(const QDate& date) {
    return QStringLiteral("%1年%2月%3日 %4").arg(date.year()).arg(date.month()).arg(date.day()).arg(WeekdayName(date));
}

QString SpokenLunarResult(const LunarCalendar::TLunarDate& date) {
    const QString month = (date.IsLeapMonth ? QStringLiteral("閏") : QString()) + FromUtf8(date.MonthName.View());
    return QStringLiteral("農曆 %1 %2 %3，%4年，生肖 %5")
        .arg(RocYear(date.Year), month, FromUtf8(date.DayName.View()), FromUtf8(date.YearName.View()),
             FromUtf8(date.Horoscope.View()));
}

QString SpokenGregorianResult(const QDate& date) { return QStringLiteral("西曆 ") + SpokenDate(date); }
