// A fixed-capacity UTF-8 string stored inline, for the names of a lunar date.
//
// The capacity counts characters. A longer text is cut after its first `Capacity`
// characters, always at a character boundary. The value owns no memory, so a record that
// holds it stays trivially copyable.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace LunarCalendar {

template <std::size_t Capacity>
class TShortString {
public:
    static constexpr std::size_t kMaxBytes = Capacity * 4;  // a UTF-8 character has 1..4 bytes

    constexpr TShortString() = default;
    constexpr TShortString(std::string_view text) { Assign(text); }  // NOLINT: implicit on purpose

    constexpr TShortString& operator=(std::string_view text) {
        Assign(text);
        return *this;
    }

    constexpr std::string_view View() const { return {bytes_, length_}; }
    std::string Str() const { return std::string(View()); }
    constexpr bool Empty() const { return length_ == 0; }

    friend constexpr bool operator==(const TShortString& a, const TShortString& b) { return a.View() == b.View(); }
    friend constexpr bool operator==(const TShortString& a, std::string_view b) { return a.View() == b; }

private:
    constexpr void Assign(std::string_view text) {
        std::size_t end = 0;
        for (std::size_t characters = 0; characters < Capacity && end < text.size(); ++characters) {
            const std::size_t next = end + CharacterLength(static_cast<unsigned char>(text[end]));
            if (next > text.size()) break;  // a truncated character at the end is dropped
            end = next;
        }
        for (std::size_t i = 0; i < end; ++i) bytes_[i] = text[i];
        length_ = static_cast<uint8_t>(end);
    }

    // The byte count of the character that starts with `lead`; a stray byte counts as one.
    static constexpr std::size_t CharacterLength(unsigned char lead) {
        if (lead >= 0xF0) return 4;
        if (lead >= 0xE0) return 3;
        if (lead >= 0xC0) return 2;
        return 1;
    }

    char bytes_[kMaxBytes] = {};
    uint8_t length_ = 0;
};

}  // namespace LunarCalendar
