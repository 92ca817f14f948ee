/*
 * Turns text into a 32-bit integer or refuses it, and writes integers back as text. ParseInteger
 * skips leading spaces, picks hexadecimal or decimal by the prefix and hands the remaining digits
 * to one of two parsers. A refusal travels up as an empty optional, which StrToInt turns into an
 * exception and TryStrToInt into false.
 */
#include "platform/IntText.h"

#include "platform/Exceptions.h"

#include <optional>

namespace Platform {
namespace {

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Digits after a hexadecimal prefix: at most 32 significant bits, read as two's complement.
std::optional<int32_t> ParseHexDigits(std::string_view digits) {
    if (digits.empty()) return std::nullopt;
    uint32_t bits = 0;
    for (const char c : digits) {
        const int digit = HexDigitValue(c);
        if (digit < 0) return std::nullopt;
        // Tested before the shift, which would otherwise push a set top digit out of the 32 bits.
        // Leading zeros leave bits at 0, so they never count towards the limit.
        if (bits > 0x0FFFFFFFu) return std::nullopt;  // a fifth significant byte
        bits = (bits << 4) | static_cast<uint32_t>(digit);
    }
    return static_cast<int32_t>(bits);  // modular since C++20: 0xFFFFFFFF is -1
}

// Digits after an optional sign, within the 32-bit range.
std::optional<int32_t> ParseDecimalDigits(std::string_view digits, bool negative) {
    if (digits.empty()) return std::nullopt;
    const int64_t limit = negative ? 2147483648LL : 2147483647LL;
    int64_t magnitude = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps magnitude far below the 64-bit limit however long the
        // text is: twenty nines stop at the tenth.
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<int32_t>(negative ? -magnitude : magnitude);
}

std::optional<int32_t> ParseInteger(std::string_view text) {
    const size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return std::nullopt;
    text.remove_prefix(start);

    if (text.starts_with("0x") || text.starts_with("0X")) return ParseHexDigits(text.substr(2));
    if (text.front() == '$' || text.front() == 'x' || text.front() == 'X') return ParseHexDigits(text.substr(1));
    // A sign leads only to the decimal parser, so "-$5B" fails at the "$".
    if (text.front() == '+' || text.front() == '-') return ParseDecimalDigits(text.substr(1), text.front() == '-');
    return ParseDecimalDigits(text, false);
}

}  // namespace

bool TryStrToInt(std::string_view text, int32_t& value) {
    const std::optional<int32_t> parsed = ParseInteger(text);
    if (!parsed) return false;
    value = *parsed;
    return true;
}

int32_t StrToInt(std::string_view text) {
    const std::optional<int32_t> parsed = ParseInteger(text);
    if (!parsed) throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
    return *parsed;
}

std::string IntToStr(int32_t value) { return std::to_string(value); }

}  // namespace Platform
