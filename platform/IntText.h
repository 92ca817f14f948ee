// Conversion between 32-bit integers and text, as the window's edits use it.
//
// Accepted text: leading spaces (the space character only), then either a decimal number
// (an optional "+" or "-" right before one or more digits, value within -2147483648 ..
// 2147483647) or a hexadecimal number (prefix "$", "x", "X", "0x" or "0X" right before one
// or more hex digits that fill at most 32 bits, leading zeros aside, read as two's
// complement), and nothing after the last digit.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Platform {

// Raises EConvertError with "'<text>' is not a valid integer value" for a refused text.
int32_t StrToInt(std::string_view text);

// False for a refused text; `value` is then left unchanged.
bool TryStrToInt(std::string_view text, int32_t& value);

// Decimal text: "-" for a negative number, then the digits without leading zeros.
std::string IntToStr(int32_t value);

}  // namespace Platform
