// Numbers as dates write them: ASCII digits, or Chinese numerals, digit by digit (一九四九,
// 九〇) or with units (三十八, 一百, 一百零一, 廿三, 卅); the formal numerals (大寫) of registers
// and certificates (壹 貳 參/叁 肆 伍 陸 柒 捌 玖, 拾 佰 仟) too, alone or mixed with the others
// (參拾壹, 廿參, 拾).
#pragma once

#include <QStringView>

#include <optional>

// Whether a character may stand in a number: 0-9, 〇 零 一 … 九, 壹 … 玖, 十 百 千 廿 卅 拾 佰 仟.
bool IsNumeral(QChar c);

// The value of a whole run of numerals, at most 9999; none for a run that writes no number
// ("十十", "百一", "二廿", digits mixed with Chinese numerals, more than four digits).
std::optional<int> NumberOf(QStringView numerals);
