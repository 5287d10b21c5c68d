#pragma once

#include <string>
#include <string_view>

// The edges between the program's cp1251 texts and Unicode.

// The Unicode character of one cp1251 byte (0x98, which cp1251 leaves unassigned, gives U+FFFD).
char16_t Cp1251ToUnicode(char c);
// cp1251 bytes as UTF-8 (0x98, which cp1251 leaves unassigned, becomes U+FFFD).
std::string Cp1251ToUtf8(std::string_view text);
// UTF-8 as cp1251; a character cp1251 lacks, or a byte that is not valid UTF-8, becomes "?".
std::string Utf8ToCp1251(std::string_view text);
// True when text is valid UTF-8 and holds at least one character beyond ASCII.
bool LooksLikeUtf8(std::string_view text);
