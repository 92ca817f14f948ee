#include "cli/DateConversion.h"

#include "calendar/DayGanzhi.h"
#include "calendar/GregorianCalendar.h"
#include "calendar/LunarDayCount.h"
#include "calendar/LunarDayText.h"
#include "calendar/LunarNameTables.h"
#include "calendar/RangeMessages.h"
#include "cli/QuickDate.h"
#include "platform/DateTime.h"
#include "platform/Exceptions.h"
#include "text/LunarDateNote.h"
#include "text/WordsAroundDate.h"

#include <QString>

#include <chrono>
#include <cstddef>
#include <optional>

namespace {

using namespace LunarCalendar;

// The engine's day numbers count from Platform::kDayZero.
constexpr std::chrono::sys_days DayOf(int32_t dayNumber) { return Platform::kDayZero + std::chrono::days{dayNumber}; }

// 1 Monday .. 7 Sunday, as QDate counts.
constexpr int32_t WeekdayOf(int32_t dayNumber) {
    return static_cast<int32_t>(std::chrono::weekday{DayOf(dayNumber)}.iso_encoding());
}
static_assert(WeekdayOf(DayNumberOf(2001, 6, 21)) == 4);  // a Thursday
static_assert(WeekdayOf(DayNumberOf(2001, 6, 24)) == 7);  // a Sunday

// The engine's record of a lunar date, with its names, as GetLunarDate fills it.
TLunarDate LunarRecord(int32_t year, int32_t month, bool isLeapMonth, int32_t day) {
    TLunarDate date;
    date.Year = year;
    date.Month = month;
    date.Day = day;
    date.IsLeapMonth = isLeapMonth;
    date.YearName = GetYearName(year);
    date.MonthName = NameAt(MonthNames, month);
    date.DayName = NameAt(DayNames, day);
    date.Horoscope = GetHoroscope(year);
    return date;
}

void SplitDayNumber(int32_t dayNumber, TConvertedDate& date) {
    namespace chrono = std::chrono;
    const chrono::year_month_day ymd{DayOf(dayNumber)};
    date.Year = static_cast<int32_t>(ymd.year());
    date.Month = static_cast<int32_t>(static_cast<unsigned>(ymd.month()));
    date.Day = static_cast<int32_t>(static_cast<unsigned>(ymd.day()));
    date.Weekday = WeekdayOf(dayNumber);
}

void NameTheDay(int32_t dayNumber, TConvertedDate& date) {
    date.DayGanzhi = DayGanzhiName(dayNumber);
    if (dayNumber < kFirstTableDay || dayNumber > kLastTableDay) {
        date.SolarTerm = date.Festival = {};
        return;
    }
    const TLunarDayNames names = LunarDayNamesOf(dayNumber);
    date.SolarTerm = names.SolarTerm;
    date.Festival = names.Festival;
}

}  // namespace

TConvertedDate ConvertedDayOfTable(int32_t dayNumber) {
    TConvertedDate date;
    SplitDayNumber(dayNumber, date);
    const TLunarYmd lunar = LunarOfDay(dayNumber);
    const bool isLeapMonth = lunar.Month < 0;
    date.Lunar = LunarRecord(lunar.Year, isLeapMonth ? -lunar.Month : lunar.Month, isLeapMonth, lunar.Day);
    NameTheDay(dayNumber, date);
    return date;
}

TDateConverter::TDateConverter(TNumbersAre numbers, bool leapMonth) : numbers_(numbers), leapMonth_(leapMonth) {}

bool TDateConverter::Fail(std::string message) {
    error_ = std::move(message);
    return false;
}

bool TDateConverter::Convert(std::string_view text) {
    error_.clear();
    date_.Note.clear();
    if (const std::optional<TQuickDate> quick = QuickDate(text, numbers_ == TNumbersAre::Lunar)) {
        if (quick->IsLunar) return FromLunar(quick->Year, quick->Month, leapMonth_, quick->Day);
        return FromGregorian(quick->Year, quick->Month, quick->Day);
    }
    const TWrittenDate written = ReadWrittenDate(Decoded(text), numbers_);
    if (!written.WordsAside.isEmpty()) date_.Note = WordsAsideNote(written.WordsAside).toStdString();
    if (written.Gregorian) {
        int year = 0, month = 0, day = 0;
        written.Gregorian->getDate(&year, &month, &day);  // one count of the calendar, not three
        return FromGregorian(year, month, day);
    }
    if (written.Lunar) {
        const TWrittenLunarDate& lunar = *written.Lunar;
        if (!lunar.Year) return Fail("「" + std::string(text) + "」沒有寫年份");
        return FromLunar(*lunar.Year, lunar.Month, lunar.IsLeapMonth || leapMonth_, lunar.Day);
    }
    return Fail(written.Message.toStdString());
}

const QString& TDateConverter::Decoded(std::string_view text) {
    // No more UTF-16 units than bytes; the buffer grows to the longest text and stays, and is
    // not shared once the reader has returned, so that it is not copied.
    text_.resize(static_cast<qsizetype>(text.size()));
    const QChar* end =
        decoder_.appendToBuffer(text_.data(), QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    text_.truncate(end - text_.constData());
    return text_;
}

bool TDateConverter::FromGregorian(int32_t year, int32_t month, int32_t day) {
    date_.WrittenLunar = false;
    try {
        // The window's 轉農曆: the engine decides the range (1912..2011) and its message.
        GetLunarDate(Platform::EncodeDate(year, month, day), date_.Lunar);
    } catch (const Platform::Exception& error) {
        return Fail(error.Message());
    }
    const int32_t dayNumber = DayNumberOf(year, month, day);
    date_.Year = year;
    date_.Month = month;
    date_.Day = day;
    date_.Weekday = WeekdayOf(dayNumber);
    NameTheDay(dayNumber, date_);
    return true;
}

bool TDateConverter::FromLunar(int32_t year, int32_t month, bool isLeapMonth, int32_t day) {
    date_.WrittenLunar = true;
    TLunarDate asked;
    asked.Year = year;
    asked.Month = month;
    asked.Day = day;
    asked.IsLeapMonth = isLeapMonth;
    // Strict where the window's 轉西曆 counts on: a date that does not exist fails, saying what
    // the window's count would make of it.
    const QString refusal = LunarDateRefusal(asked);
    if (!refusal.isEmpty()) return Fail(refusal.toStdString());
    // The reader gives months 1..12 with the leap flag apart; the refusal refuses 0 and 13.
    if (month < 1 || month > 12) return Fail(kLunarMonthRangeMessage);
    int32_t dayNumber = 0;
    try {
        // The engine's count; it refuses a year outside the table with the window's message.
        // A date that exists lies within the table, so its day number fits 32 bits.
        dayNumber = static_cast<int32_t>(DayOfLunar({year, isLeapMonth ? -month : month, day}));
    } catch (const Platform::Exception& error) {
        return Fail(error.Message());
    }
    SplitDayNumber(dayNumber, date_);
    date_.Lunar = LunarRecord(year, month, isLeapMonth, day);
    NameTheDay(dayNumber, date_);
    return true;
}
