/*
 * Builds the Chinese sentences and captions for a date from the calendar tables. A QDate is turned
 * into a day number, which is the key to the lunar date, the festival, the solar term and the
 * day's 干支. The lunar lookups are made only after InTable has accepted the day, while the day's 干支
 * and solar term need just a valid date. Longer lines are put together from the shorter ones, so
 * their wording stays the same throughout.
 */
#include "text/SpokenText.h"

#include "calendar/DayGanzhi.h"
#include "calendar/LunarCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarNameTables.h"
#include "calendar/RocYear.h"
#include "text/ResultText.h"
#include "text/Utf8Text.h"

#include <QDate>
#include <QStringList>

#include <cstddef>
#include <string>
#include <string_view>

namespace {

using namespace LunarCalendar;

// The weekday's name, not the locale's: the window speaks Traditional Chinese everywhere.
QString WeekdayName(const QDate& date) { return FromUtf8(kWeekdayNames[static_cast<std::size_t>(date.dayOfWeek())]); }

// The qualified name is needed: inside this namespace the plain name finds only this one-argument
// function. The date must be valid.
int32_t DayNumberOf(const QDate& date) { return LunarCalendar::DayNumberOf(date.year(), date.month(), date.day()); }

// Whether the year table holds the day (30 January 1911 to 22 January 2012).
bool InTable(const QDate& date) {
    // Comes first because an invalid date has no year, month or day to count from.
    if (!date.isValid()) return false;
    const int32_t day = DayNumberOf(date);
    return day >= kFirstTableDay && day <= kLastTableDay;
}

QString YearName(int32_t year) { return FromUtf8(YearStemName(year)) + FromUtf8(YearBranchName(year)); }

QString DayGanzhiText(const QDate& date) { return FromUtf8(DayGanzhiName(DayNumberOf(date))) + QStringLiteral("日"); }

// The day's 干支, then its festival (a day of the table) and its solar term, when it has them.
QStringList DayGanzhiAndNames(const QDate& date) {
    // An empty list here lets ResultLine take an invalid date.
    if (!date.isValid()) return {};
    QStringList parts{DayGanzhiText(date)};
    // Outside the table the festival stays empty, but the solar term below is still looked up.
    const std::string_view festival = InTable(date) ? LunarDayNamesOf(DayNumberOf(date)).Festival : std::string_view();
    for (const std::string_view name : {festival, SolarTermOfDay(DayNumberOf(date))})
        if (!name.empty()) parts << FromUtf8(name);
    return parts;
}

}  // namespace

// The sign picks the wording and is then dropped: -1 gives 民國前1年, 90 gives 民國90年.
QString RocYearText(int year) {
    if (year < 0) return QStringLiteral("民國前%1年").arg(-year);
    return QStringLiteral("民國%1年").arg(year);
}

QString GregorianDateText(const QDate& date) {
    return QStringLiteral("%1年%2月%3日").arg(date.year()).arg(date.month()).arg(date.day());
}

QString SpokenDate(const QDate& date) { return GregorianDateText(date) + QStringLiteral(" ") + WeekdayName(date); }

namespace {

// A leap month comes as a negative number, so -4 is the leap 四月.
QString LunarResultWords(int32_t year, int32_t signedMonth, std::string_view dayName, std::string_view yearName,
                         std::string_view animal) {
    return QStringLiteral("農曆 %1 %2 %3，%4年，生肖 %5")
        .arg(RocYearText(year), FromUtf8(LunarMonthName(signedMonth)), FromUtf8(dayName), FromUtf8(yearName),
             FromUtf8(animal));
}

}  // namespace

// Folds the separate leap flag into the sign that LunarResultWords expects.
QString SpokenLunarResult(const TLunarDate& date) {
    return LunarResultWords(date.Year, date.IsLeapMonth ? -date.Month : date.Month, date.DayName.View(),
                            date.YearName.View(), date.Horoscope.View());
}

// Outside the table the lunar words drop out, and the Gregorian date is followed directly by the
// day's 干支 and any solar term.
QString WholeResultLine(const QDate& date) {
    QString line = SpokenGregorianResult(date) + QStringLiteral("，");
    if (InTable(date)) {
        const TLunarYmd lunar = LunarOfDay(DayNumberOf(date));
        // An owned string, since the name is joined from two pieces and LunarResultWords takes
        // only a view of it.
        const std::string yearName = std::string(YearStemName(lunar.Year)) + std::string(YearBranchName(lunar.Year));
        line += LunarResultWords(lunar.Year, lunar.Month, DayNames[static_cast<std::size_t>(lunar.Day)], yearName,
                                 YearHoroscopeName(lunar.Year)) +
                QStringLiteral("，");
    }
    return line + ResultLine(QString(), date).Shown;
}

QString SpokenGregorianResult(const QDate& date) { return QStringLiteral("西曆 ") + SpokenDate(date); }

TLunarDayText LunarDayTextOf(const QDate& date) {
    if (!InTable(date)) return {};
    return LunarDayText(DayNumberOf(date));
}

QString SpokenCalendarDay(const QDate& date) {
    QString text = SpokenDate(date);
    // Unlike WholeResultLine, this leaves out the day's 干支 too when the day is outside the table.
    if (!InTable(date)) return text;
    const TLunarDayNames names = LunarDayNamesOf(DayNumberOf(date));
    text += QStringLiteral("，農曆") + FromUtf8(LunarMonthName(names.Date.Month)) +
            FromUtf8(DayNames[static_cast<std::size_t>(names.Date.Day)]) + QStringLiteral("，") + DayGanzhiText(date);
    for (const std::string_view name : {names.Festival, names.SolarTerm})
        if (!name.empty()) text += QStringLiteral("，") + FromUtf8(name);
    return text;
}

// Both forms hold the same parts in the same order and differ only in the marks between them; a
// note goes in front of each.
TResultLine ResultLine(const QString& note, const QDate& date) {
    const QStringList parts = DayGanzhiAndNames(date);
    TResultLine line{parts.join(QStringLiteral("・")), parts.join(QStringLiteral("，"))};
    if (!note.isEmpty()) {
        line.Shown = note + QStringLiteral("　") + line.Shown;
        line.Spoken = note + QStringLiteral("。") + line.Spoken;
    }
    return line;
}

QString LunarYearCaption(const QDate& date) {
    if (!InTable(date)) return {};
    // The year is the lunar one, so a January day before the lunar new year still carries the name
    // of the year before.
    const int32_t year = LunarOfDay(DayNumberOf(date)).Year;
    return YearName(year) + QStringLiteral("年 ") + FromUtf8(YearHoroscopeName(year));
}

QString CalendarPageCaption(int year, int month) {
    const QDate first(year, month, 1);
    QString caption = RocYearText(RocYearOf(year));
    // Passes the page's first and last day, both included: for June, 29 days are added to the 1st
    // to reach the 30th.
    const TLunarMonthsOnPage page =
        LunarMonthsOnPage(DayNumberOf(first), DayNumberOf(first.addDays(first.daysInMonth() - 1)));
    for (std::size_t i = 0; i < page.Count; ++i) {
        const TLunarMonthOnPage& lunar = page.Months[i];
        // The year's name is repeated for each month because a page may span the lunar new year. A
        // month of 30 days is marked 大, any other length 小.
        caption += (i == 0 ? QStringLiteral("　") : QStringLiteral("・")) + YearName(lunar.Year) +
                   QStringLiteral("年") + FromUtf8(LunarMonthName(lunar.Month)) +
                   (lunar.Length == 30 ? QStringLiteral("（大）") : QStringLiteral("（小）"));
    }
    return caption;
}
