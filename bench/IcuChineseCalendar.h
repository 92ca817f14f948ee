// ICU's Chinese calendar doing the engine's two conversions, on civil days of UTC+8.
#pragma once

#include "LunarDates.h"

#include <unicode/calendar.h>

#include <memory>

class TIcuChineseCalendar {
public:
    TIcuChineseCalendar();  // throws std::runtime_error if ICU cannot make the calendar

    TLunarYmd ToLunar(Platform::TDateTime day);
    Platform::TDateTime ToGregorian(const TLunarYmd& date);

private:
    std::unique_ptr<icu::Calendar> calendar_;
};
