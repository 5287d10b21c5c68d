// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tumult {

// The edges between the program's cp1251 texts and Unicode.

// The Unicode character of one cp1251 byte (0x98, which cp1251 leaves unassigned, gives U+FFFD).
char16_t Cp1251ToUnicode(char c);
// cp1251 bytes as UTF-8 (0x98, which cp1251 leaves unassigned, becomes U+FFFD).
std::string Cp1251ToUtf8(std::string_view text);
// UTF-8 as cp1251; a character cp1251 lacks, or a byte that is not valid UTF-8, becomes "?".
std::string Utf8ToCp1251(std::string_view text);
// True when text is valid UTF-8 and holds at least one character beyond ASCII.
bool LooksLikeUtf8(std::string_view text);
// What a text holds of UTF-8, counted by CountUtf8.
struct Utf8Census {
  std::size_t multi_byte = 0;  // valid characters of two to four bytes
  std::size_t non_ascii = 0;   // bytes from 0x80 up
  std::size_t invalid = 0;     // bytes that belong to no valid character
};
// The most invalid bytes a text that reads as UTF-8 may hold: "a few stray bytes".
inline constexpr std::size_t kMostInvalidUtf8Bytes = 1000;
// Adds what text holds to census; a character cut by the text's end counts as invalid bytes.
// Stops once census holds more than kMostInvalidUtf8Bytes invalid bytes, as a cp1251 text soon
// does: the text then no longer reads as UTF-8, whatever follows.
void CountUtf8(std::string_view text, Utf8Census& census);
// True when a text of that census reads as UTF-8 (Utf8ToCp1251 turning each invalid byte into
// "?"): it holds a valid multi-byte character, and its invalid bytes are fewer than 1 in 100 of
// its bytes beyond ASCII and no more than kMostInvalidUtf8Bytes.
bool ReadsAsUtf8(const Utf8Census& census);

}  // namespace tumult
