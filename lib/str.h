#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/char_set.h"

// The text toolkit: trimming, upper-casing, filling and the word fields. Texts are cp1251 bytes;
// positions count from 1. Nothing here throws: a routine that cannot do what is asked leaves its
// text unchanged or gives an empty text, false or a status.

// Status left by the two word scanners.
enum class TextStatus : std::uint16_t {
  kFound = 0,   // the word was found (or N was 0); CountWords: at least one word
  kNoWord = 4,  // the text ended before the N-th word; CountWords: only delimiters
  kEmpty = 6,   // the prepared text is empty
};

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

// Word fields. Words are maximal runs of characters outside set, numbered from 1; N = 0 stands for
// the whole prepared text (the text trimmed of spaces, then of set, then of spaces). A word is
// handed out without the spaces at its two ends. N is not limited to 255: a larger N simply
// addresses a later word.
std::int32_t CountWords(const CharSet& set, std::string_view text, TextStatus& status);
// The N-th word and its position in text (0 when not found or N = 0).
std::int32_t ExtractWord(const CharSet& set, std::string_view text, std::int32_t n,
                         std::string& word, TextStatus& status);
// The N-th word as a view into text, without copying; empty when there is none. The same word as
// GetWord gives, for N >= 1.
std::string_view WordView(const CharSet& set, std::string_view text, std::int32_t n);
// The N-th word; false (and an empty word) when the text is blank or has no N-th word.
bool GetWord(const CharSet& set, std::string_view text, std::int32_t n, std::string& word);
// GetWord plus the word's position in text (0 when the result is false).
bool FindWord(const CharSet& set, std::string_view text, std::int32_t n, std::string& word,
              std::int32_t& position);
// text with its N-th word replaced by new_word, or with " 0" fillers and new_word appended when
// it has fewer words; surrounding spaces of the result removed.
std::string SetWord(const CharSet& set, std::string_view text, std::int32_t n,
                    std::string_view new_word);
// The number of words; 0 when there is none.
std::int32_t WordTotal(const CharSet& set, std::string_view text);
