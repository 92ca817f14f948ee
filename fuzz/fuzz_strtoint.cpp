// StrToInt and TryStrToInt on any bytes, checked against a second reading of the integer
// grammar written here: acceptance, value, and the exact refusal.
#include "platform/Exceptions.h"
#include "platform/IntText.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

namespace {

bool IsDecimalDigit(char c) { return std::string_view("0123456789").find(c) != std::string_view::npos; }

int HexValue(char c) {
    const std::size_t lower = std::string_view("0123456789abcdef").find(c);
    if (lower != std::string_view::npos) return static_cast<int>(lower);
    const std::size_t upper = std::string_view("0123456789ABCDEF").find(c);
    if (upper != std::string_view::npos) return static_cast<int>(upper);
    return -1;
}

// The reference reading: find where the digits start and which base they are in, check
// that the rest is digits of that base, then count significant digits before computing
// the value in 64 bits, so no step can overflow.
std::optional<int32_t> Reference(std::string_view s) {
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;

    bool hex = false;
    bool negative = false;
    if (i + 1 < s.size() && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
        hex = true;
        i += 2;
    } else if (i < s.size() && (s[i] == '$' || s[i] == 'x' || s[i] == 'X')) {
        hex = true;
        i += 1;
    } else if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
        negative = s[i] == '-';
        i += 1;
    }
    if (i == s.size()) return std::nullopt;  // no digit at all
    for (std::size_t j = i; j < s.size(); ++j) {
        if (hex ? HexValue(s[j]) < 0 : !IsDecimalDigit(s[j])) return std::nullopt;
    }

    while (i < s.size() && s[i] == '0') ++i;  // leading zeros carry no bits
    const std::size_t significant = s.size() - i;
    if (hex) {
        if (significant > 8) return std::nullopt;
        uint64_t bits = 0;
        for (; i < s.size(); ++i) bits = bits * 16 + static_cast<uint64_t>(HexValue(s[i]));
        return static_cast<int32_t>(static_cast<uint32_t>(bits));
    }
    if (significant > 10) return std::nullopt;
    int64_t value = 0;
    for (; i < s.size(); ++i) value = value * 10 + (s[i] - '0');
    if (negative) value = -value;
    if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
    return static_cast<int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<int32_t> expected = Reference(text);

    std::optional<int32_t> got;
    try {
        got = Platform::StrToInt(text);
    } catch (const Platform::EConvertError& e) {
        if (e.Message() != "'" + std::string(text) + "' is not a valid integer value") std::abort();
    }
    if (got != expected) std::abort();

    // TryStrToInt agrees, and leaves the value alone on refusal.
    int32_t tried = got ? ~*got : 12345;
    const bool accepted = Platform::TryStrToInt(text, tried);
    if (accepted != expected.has_value()) std::abort();
    if (accepted ? tried != *expected : tried != 12345) std::abort();

    // The decimal text of an accepted value reads back as the same value.
    if (expected && Platform::StrToInt(Platform::IntToStr(*expected)) != *expected) std::abort();
    return 0;
}
