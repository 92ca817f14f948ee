// The engine's own answer for every day of 1912..2011, for the command's every-day test
// (test_every_day.py): one line a day, "ISO date, ROC year, month, leap, day, ISO date",
// the first four by GregorianToLunar and the last by LunarToGregorian of that lunar date.
#include "calendar/LunarCalendar.h"
#include "platform/DateTime.h"

#include <cstdint>
#include <cstdio>

int main() {
    const Platform::TDateTime first = Platform::EncodeDate(1912, 1, 1);
    const Platform::TDateTime last = Platform::EncodeDate(2011, 12, 31);
    for (Platform::TDateTime day = first; day <= last; day += 1) {
        int32_t year = 0, month = 0, lunarDay = 0;
        LunarCalendar::GregorianToLunar(day, year, month, lunarDay);
        uint16_t y = 0, m = 0, d = 0, backY = 0, backM = 0, backD = 0;
        Platform::DecodeDate(day, y, m, d);
        Platform::DecodeDate(LunarCalendar::LunarToGregorian(year, month, lunarDay), backY, backM, backD);
        std::printf("%04d-%02d-%02d\t%d\t%d\t%s\t%d\t%04d-%02d-%02d\n", y, m, d, year, month < 0 ? -month : month,
                    month < 0 ? "true" : "false", lunarDay, backY, backM, backD);
    }
    return 0;
}
