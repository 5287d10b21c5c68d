// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/char_set.h"

namespace tumult {

// The word fields of a text, part of the text toolkit (str.h). Texts are cp1251 bytes;
// positions count from 1; nothing here throws.

// Status left by the two word scanners.
enum class TextStatus : std::uint16_t {
  kFound = 0,   // the word was found (or N was 0); CountWords: at least one word
  kNoWord = 4,  // the text ended before the N-th word; CountWords: only delimiters
  kEmpty = 6,   // the prepared text is empty
};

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

}  // namespace tumult
