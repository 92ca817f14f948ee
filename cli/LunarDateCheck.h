// Whether a lunar date exists: its month is one that its year has (a leap month only where
// the year has it) and its day one that the month has. The command is strict where the
// window's 轉西曆 counts on along the days.
#pragma once

#include "calendar/LunarCalendar.h"

#include <string>

// Empty when the date exists; else why not, in the window's words. Raises
// Platform::Exception with the engine's message for a year or month outside the table.
std::string MissingLunarDateNote(const LunarCalendar::TLunarDate& asked);
