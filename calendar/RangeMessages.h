// The messages of the engine's own refusals (Platform::Exception).
#pragma once

namespace LunarCalendar {

inline constexpr char kGregorianRangeMessage[] = "農曆轉換只能處理民國100年（西元2011年）以前的日期!";
inline constexpr char kLunarYearRangeMessage[] = "農曆年份超出範圍（民國前1年至民國100年）!";
inline constexpr char kLunarMonthRangeMessage[] = "農曆月份超出範圍!";

}  // namespace LunarCalendar
