// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/char_set.h"
#include "lib/word_fields.h"

namespace tumult {

// The text toolkit: trimming, upper-casing, filling, and the word fields of word_fields.h. Texts
// are cp1251 bytes; positions count from 1. Nothing here throws: a routine that cannot do what is
// asked leaves its text unchanged or gives an empty text, false or a status.

// The decimal digits of value, filled with "0" in front up to width when width > 0 (for a
// negative value the zeros go behind the "-", which counts in the width).
std::string ZeroPadNumber(std::int32_t value, std::int32_t width);
// Replaces every character that is in set (in_set true) or outside it (false) by new_char.
void ReplaceChars(bool in_set, const CharSet& set, char new_char, std::string& text);
void TrimRightSet(const CharSet& set, std::string& text);
void TrimLeftSet(const CharSet& set, std::string& text);
void TrimSet(const CharSet& set, std::string& text);
// Only the space (code 32) is trimmed; tabs stay.
void TrimRightSpaces(std::string& text);
void TrimLeftSpaces(std::string& text);
void TrimSpaces(std::string& text);
// The same trims on a view, without copying.
std::string_view TrimmedSpaces(std::string_view text);
std::string_view TrimmedSet(const CharSet& set, std::string_view text);
// True when part occurs in text (the empty part occurs in every text).
bool Contains(std::string_view text, std::string_view part);
// Fixed map: cp1251 а..я -> А..Я, ё -> Ё, a..z -> A..Z; every other code unchanged.
void UpCaseChar(char& c);
char UpCased(char c);
void UpCaseText(std::string& text);
// count copies of c, at most 255; empty when count <= 0.
std::string CharString(char c, std::int32_t count);
// A copy of text filled by PadInPlace.
std::string PadText(std::string_view text, char fill, std::int32_t width, bool at_right);
// Fills text with fill up to width (at the end when at_right); nothing when width >= 256 or the
// text is at least width long.
void PadInPlace(std::string& text, char fill, std::int32_t width, bool at_right);
// Mode 0 left, 1 centre (an odd remainder goes right), 2 or more right; nothing when width >= 256.
void AlignText(std::string& text, std::int32_t width, std::uint8_t mode);

}  // namespace tumult
