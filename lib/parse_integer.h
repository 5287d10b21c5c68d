// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string_view>

namespace tumult {

// Converts text to a signed 32-bit integer. Leading spaces are skipped; then either an optional
// sign and decimal digits (never octal) in the 32-bit range, or "$", "x", "X", "0x", "0X" and at
// most eight significant hex digits as a two's-complement value. Gives true when the whole text
// was such a number; on failure value holds the digits read before the bad character, without
// the sign (12a gives 12, abc gives 0). A digit that takes a decimal past 2147483647 (or
// -2147483648), or a ninth significant hex digit, fails like a bad character: 99999999999 gives
// 999999999, $123456789 gives $12345678.
bool ParseInteger(std::string_view text, std::int32_t& value);

}  // namespace tumult
