// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/parse_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>

using namespace tumult;

namespace {

// Runs ParseInteger over one table of texts and checks both the result it returns and the number
// it writes. The number is compared for refused texts as well, because it is defined there too.
struct Case {
  std::string_view text;
  bool ok;
  std::int32_t value;
};

// Hexadecimal digits fill the 32 bits as a pattern, so $FFFFFFFF reads as -1, while decimal digits
// must stay in the signed range. The lowest value is written -2147483647 - 1 because 2147483648
// does not fit an int32 before the minus is applied.
const Case kCases[] = {
    // Decimal.
    {"0", true, 0},
    {"123", true, 123},
    {"   42", true, 42},
    {"+017", true, 17},
    {"010", true, 10},
    {"-12", true, -12},
    {"-0", true, 0},
    {"2147483647", true, 2147483647},
    {"-2147483648", true, -2147483647 - 1},
    {"0000000000012", true, 12},
    // Hexadecimal.
    {"$FF", true, 255},
    {"$ff", true, 255},
    {"xff", true, 255},
    {"X1A", true, 26},
    {"0x10", true, 16},
    {"0X10", true, 16},
    {"  $10", true, 16},
    {"$FFFFFFFF", true, -1},
    {"$80000000", true, -2147483647 - 1},
    {"$00000000C8", true, 200},
    // Failures keep the value of the digits before the bad character, without the sign.
    {"", false, 0},
    {"   ", false, 0},
    {"12 ", false, 12},
    {"12a", false, 12},
    {"-12a", false, 12},
    {"abc", false, 0},
    {"1 2", false, 1},
    {"\t5", false, 0},
    {"+", false, 0},
    {"-", false, 0},
    {"+-1", false, 0},
    {"$", false, 0},
    {"0x", false, 0},
    {"x", false, 0},
    {"-$10", false, 0},
    {"+0x10", false, 0},
    {"$FG", false, 15},
    {"$FF ", false, 255},
    // Out of range: the digits before the one that left the range.
    {"2147483648", false, 214748364},
    {"-2147483649", false, 214748364},
    {"99999999999", false, 999999999},
    {"$123456789", false, 0x12345678},
};

TEST(ParseIntegerTest, FormsAndFailures) {
  for (const Case& c : kCases) {
    // No row expects -99, so it also shows that value is written for an empty text.
    std::int32_t value = -99;
    EXPECT_EQ(ParseInteger(c.text, value), c.ok) << "'" << c.text << "'";
    EXPECT_EQ(value, c.value) << "'" << c.text << "'";
  }
}

}  // namespace
