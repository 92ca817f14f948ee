#include "platform/Exceptions.h"
#include "platform/IntText.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace Platform;
using testing::Property;
using testing::StrEq;
using testing::Throws;

namespace {

struct IntCase {
    std::string text;
    std::optional<int32_t> value;  // nullopt: refused
};

// clang-format off
const IntCase kIntCases[] = {
    // Decimal, with blanks in front, signs and leading zeros.
    {"91", 91}, {"  91", 91}, {"+91", 91}, {"091", 91}, {"-91", -91}, {"0", 0}, {"-0", 0},
    {"+0", 0}, {"0000000000000000000007", 7},
    // Hexadecimal prefixes; the digits may be either case.
    {"$5B", 91}, {"x5B", 91}, {"X5b", 91}, {"0x5b", 91}, {"0X5B", 91}, {" $5b", 91},
    {"$0", 0}, {"$000000000FFFFFFFF", -1},
    // Every hex letter in each case.
    {"$abcdef", 0xABCDEF}, {"0xABCDEF", 0xABCDEF}, {"x0aBcDeF", 0xABCDEF}, {"$FEDCBA98", -0x01234568},
    {"0xfedcba98", -0x01234568},
    // The 32-bit limits.
    {"2147483647", 2147483647}, {"-2147483648", INT32_MIN}, {"2147483648", std::nullopt},
    {"-2147483649", std::nullopt}, {"99999999999999999999", std::nullopt},
    {"$7FFFFFFF", 2147483647}, {"$80000000", INT32_MIN}, {"$FFFFFFFF", -1},
    {"0x100000000", std::nullopt}, {"$1FFFFFFFF", std::nullopt},
    // Refused: anything behind the number, a sign before a prefix, other blanks.
    {"91 ", std::nullopt}, {"9 1", std::nullopt}, {"-$5B", std::nullopt}, {"+$5B", std::nullopt},
    {"-0x5B", std::nullopt}, {"1.5", std::nullopt}, {"九十一", std::nullopt}, {"\t91", std::nullopt},
    {"91\n", std::nullopt}, {"1e3", std::nullopt}, {"$5G", std::nullopt}, {"0x", std::nullopt},
    {"$", std::nullopt}, {"x", std::nullopt}, {"+", std::nullopt}, {"-", std::nullopt},
    {"", std::nullopt}, {"   ", std::nullopt}, {"+ 1", std::nullopt}, {"--1", std::nullopt},
    {"0b101", std::nullopt}, {"00x5", std::nullopt}, {"#5B", std::nullopt},
    {"$abcdeg", std::nullopt}, {"0xG", std::nullopt}, {" 九十一 ", std::nullopt},
    {std::string("9\0" "1", 3), std::nullopt},
};
// clang-format on

// A refused text raises EConvertError naming the whole text, blanks included. (Message(),
// not what(), since one text holds a NUL.)
TEST(StrToInt, AcceptsExactlyTheIntegerSyntax) {
    for (const IntCase& c : kIntCases) {
        if (c.value) {
            EXPECT_EQ(StrToInt(c.text), *c.value) << "'" << c.text << "'";
        } else {
            EXPECT_THAT([&c] { StrToInt(c.text); },
                        Throws<EConvertError>(
                            Property(&Exception::Message, StrEq("'" + c.text + "' is not a valid integer value"))))
                << "'" << c.text << "'";
        }
        int32_t value = 12345;
        EXPECT_EQ(TryStrToInt(c.text, value), c.value.has_value()) << "'" << c.text << "'";
        EXPECT_EQ(value, c.value.value_or(12345)) << "'" << c.text << "'";
    }
}

TEST(IntToStr, WritesPlainDecimal) {
    EXPECT_EQ(IntToStr(0), "0");
    EXPECT_EQ(IntToStr(91), "91");
    EXPECT_EQ(IntToStr(-1), "-1");
    EXPECT_EQ(IntToStr(INT32_MIN), "-2147483648");
    EXPECT_EQ(IntToStr(INT32_MAX), "2147483647");
    for (const int32_t v : {INT32_MIN, -91, 0, 7, 100, INT32_MAX}) EXPECT_EQ(StrToInt(IntToStr(v)), v);
}

}  // namespace
