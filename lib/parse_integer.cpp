// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/parse_integer.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace tumult {

namespace {

constexpr std::uint32_t kMaxHexDigits = 8;
constexpr std::int64_t kMaxMagnitude = 2147483647;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Hex digits from pos; a ninth significant digit fails like a bad character, leaving the value
// of the eight before it.
bool ParseHex(std::string_view text, std::size_t pos, std::int32_t& value) {
  std::uint32_t bits = 0;
  std::uint32_t significant = 0;
  bool any = false;
  for (; pos < text.size(); ++pos) {
    const int digit = HexDigit(text[pos]);
    if (digit < 0) break;
    if (bits != 0 || digit != 0) {
      if (++significant > kMaxHexDigits) break;
      bits = (bits << 4) | static_cast<std::uint32_t>(digit);
    }
    any = true;
  }
  value = static_cast<std::int32_t>(bits);
  return any && pos == text.size();
}

// Decimal digits from pos. A digit that takes the magnitude out of the 32-bit range fails like a
// bad character, leaving the value of the digits before it; only -2147483648 may go one past.
bool ParseDecimal(std::string_view text, std::size_t pos, bool negative, std::int32_t& value) {
  std::int64_t magnitude = 0;
  bool any = false;
  for (; pos < text.size(); ++pos) {
    const char c = text[pos];
    if (c < '0' || c > '9') break;
    const std::int64_t next = magnitude * 10 + (c - '0');
    if (next > kMaxMagnitude) {
      if (negative && next == kMaxMagnitude + 1 && pos + 1 == text.size()) {
        value = static_cast<std::int32_t>(-next);
        return true;
      }
      break;
    }
    magnitude = next;
    any = true;
  }
  const bool whole = any && pos == text.size();
  value = static_cast<std::int32_t>(whole && negative ? -magnitude : magnitude);
  return whole;
}

}  // namespace

bool ParseInteger(std::string_view text, std::int32_t& value) {
  value = 0;
  std::size_t pos = 0;
  while (pos < text.size() && text[pos] == ' ') ++pos;
  if (pos == text.size()) return false;
  const char first = text[pos];
  if (first == '$' || first == 'x' || first == 'X') return ParseHex(text, pos + 1, value);
  if (first == '0' && pos + 1 < text.size() && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
    return ParseHex(text, pos + 2, value);
  }
  const bool negative = first == '-';
  if (first == '+' || first == '-') ++pos;
  return ParseDecimal(text, pos, negative, value);
}

}  // namespace tumult
