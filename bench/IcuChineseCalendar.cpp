/*
 * Wraps one ICU calendar fixed to UTC+8 and translates between its fields and the engine's ROC
 * years, signed months and day counts. Both conversions load their input into the same calendar_
 * and read the answer back from it, so even ToLunar changes the object and threads must not share
 * one.
 */
#include "IcuChineseCalendar.h"

#include "calendar/RocYear.h"

#include <unicode/locid.h>
#include <unicode/simpletz.h>

#include <cmath>
#include <stdexcept>
#include <string>

using LunarCalendar::GregorianYearOf;
using LunarCalendar::RocYearOf;

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
constexpr double kUtcOffset = 8 * 3600000.0;  // UTC+8, where the calendar's days are civil days
constexpr double kUnixEpochDay = 25569;       // 1 January 1970 as a TDateTime

// ICU counts Chinese years from 2637 BCE: its extended year is the Gregorian year + 2637.
constexpr int32_t kExtendedYearOffset = 2637;

// ICU functions return at once when the status they receive already holds an error, so one Check
// after several calls still reports the first failure. Warnings pass.
void Check(UErrorCode status, const char* what) {
    if (U_FAILURE(status)) throw std::runtime_error(std::string(what) + ": " + u_errorName(status));
}

}  // namespace

TIcuChineseCalendar::TIcuChineseCalendar() {
    UErrorCode status = U_ZERO_ERROR;
    const icu::SimpleTimeZone zone(static_cast<int32_t>(kUtcOffset), icu::UnicodeString(u"UTC+08"));
    calendar_.reset(icu::Calendar::createInstance(zone, icu::Locale("zh_TW@calendar=chinese"), status));
    Check(status, "icu::Calendar::createInstance");
}

// Day 25569 gives 43,200,000 - 28,800,000 = 14,400,000 ms, which is 04:00 UTC or noon in UTC+8 on
// 1 January 1970.
TLunarYmd TIcuChineseCalendar::ToLunar(Platform::TDateTime day) {
    UErrorCode status = U_ZERO_ERROR;
    // Noon of the civil day, well inside it.
    calendar_->setTime((day - kUnixEpochDay) * kMillisecondsPerDay + kMillisecondsPerDay / 2 - kUtcOffset, status);
    const int32_t extendedYear = calendar_->get(UCAL_EXTENDED_YEAR, status);
    const int32_t month = calendar_->get(UCAL_MONTH, status) + 1;
    const bool leap = calendar_->get(UCAL_IS_LEAP_MONTH, status) != 0;
    const int32_t dayOfMonth = calendar_->get(UCAL_DATE, status);
    Check(status, "icu::Calendar::get");
    return {RocYearOf(extendedYear - kExtendedYearOffset), leap ? -month : month, dayOfMonth};
}

Platform::TDateTime TIcuChineseCalendar::ToGregorian(const TLunarYmd& date) {
    UErrorCode status = U_ZERO_ERROR;
    // Drops the fields and the time of day left by the previous conversion, which would otherwise
    // mix with the new ones.
    calendar_->clear();
    calendar_->set(UCAL_EXTENDED_YEAR, GregorianYearOf(date.Year) + kExtendedYearOffset);
    // ICU counts months from 0 and keeps the leap mark in a field of its own, so month -4 is set
    // as 3 with the mark 1.
    calendar_->set(UCAL_MONTH, (date.Month < 0 ? -date.Month : date.Month) - 1);
    calendar_->set(UCAL_IS_LEAP_MONTH, date.Month < 0 ? 1 : 0);
    calendar_->set(UCAL_DATE, date.Day);
    const UDate time = calendar_->getTime(status);
    Check(status, "icu::Calendar::getTime");
    // Rounds down, not towards zero, so that times before 1970 stay on their own day.
    return std::floor((time + kUtcOffset) / kMillisecondsPerDay) + kUnixEpochDay;
}
