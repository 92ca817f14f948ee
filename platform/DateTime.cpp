/*
 * Converts between calendar dates and a day count held in a double, whose whole part is the day
 * relative to kDayZero and whose fraction is the time of day. Encoding checks the date and either
 * returns false or throws, while decoding answers an unusable value with zeros. Before day 0 the
 * fraction still counts away from zero, so -1.25 is day -1 at time 0.25.
 */
#include "platform/DateTime.h"

#include "platform/Exceptions.h"

#include <chrono>
#include <cmath>

namespace Platform {
namespace {

using namespace std::chrono;

// Day numbers of 1 January 1 and 31 December 9999, relative to day 0.
constexpr int32_t kFirstDay = (sys_days{year{kMinEncodableYear} / January / 1} - kDayZero).count();
constexpr int32_t kLastDay = (sys_days{year{kMaxEncodableYear} / December / 31} - kDayZero).count();
static_assert(kFirstDay == -693593 && kLastDay == 2958465);

}  // namespace

void DecodeDate(TDateTime value, uint16_t& yearOut, uint16_t& monthOut, uint16_t& dayOut) {
    yearOut = monthOut = dayOut = 0;
    // Values strictly between these bounds cut to a day of years 1..9999. The comparisons
    // are false for NaN, so NaN stays 0, 0, 0 as well.
    if (!(value > kFirstDay - 1.0 && value < kLastDay + 1.0)) return;
    // The range test has to come first: casting NaN or a double beyond int32_t is undefined.
    const int32_t whole = static_cast<int32_t>(value);  // cuts toward zero
    const year_month_day ymd{kDayZero + days{whole}};
    yearOut = static_cast<uint16_t>(static_cast<int>(ymd.year()));
    monthOut = static_cast<uint16_t>(static_cast<unsigned>(ymd.month()));
    dayOut = static_cast<uint16_t>(static_cast<unsigned>(ymd.day()));
}

// On refusal value is left as it was.
bool TryEncodeDate(int32_t yearIn, int32_t monthIn, int32_t dayIn, TDateTime& value) {
    if (yearIn < kMinEncodableYear || yearIn > kMaxEncodableYear) return false;
    // Checked before the casts to unsigned, where a negative number would wrap; ok() then refuses
    // days such as 30 February.
    if (monthIn < 1 || monthIn > 12 || dayIn < 1 || dayIn > 31) return false;
    const year_month_day ymd{year{yearIn}, month{static_cast<unsigned>(monthIn)}, day{static_cast<unsigned>(dayIn)}};
    if (!ymd.ok()) return false;
    value = static_cast<TDateTime>((sys_days{ymd} - kDayZero).count());
    return true;
}

TDateTime EncodeDate(int32_t yearIn, int32_t monthIn, int32_t dayIn) {
    TDateTime value = 0;
    if (!TryEncodeDate(yearIn, monthIn, dayIn, value)) throw EConvertError(kInvalidDateEncodeMessage);
    return value;
}

TDateTime DateOf(TDateTime value) { return std::trunc(value); }

TDateTime TimeOf(TDateTime value) { return std::fabs(value - std::trunc(value)); }

// The date's own fraction is dropped. Day -1 with time 0.25 gives -1.25, which DateOf and TimeOf
// split back into the same parts.
TDateTime CombineDateTime(TDateTime date, TDateTime time) {
    const TDateTime day = std::trunc(date);
    return day < 0 ? day - time : day + time;
}

}  // namespace Platform
