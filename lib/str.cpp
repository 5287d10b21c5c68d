// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/str.h"

#include "lib/case_fold.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

namespace tumult {

namespace {

// Edits byte strings in place, or narrows views of them without touching the bytes. The space
// trims are the set trims called with kSpaceOnly. Number, text and alignment padding all end in
// PadInPlace, so its refusal of some widths shapes their results too. Upper-casing of whole texts
// goes byte by byte through UpCased, so a text never changes its length there.
constexpr std::int32_t kMaxWidth = 256;
constexpr std::int32_t kMaxCharString = 255;

}  // namespace

std::string ZeroPadNumber(std::int32_t value, std::int32_t width) {
  if (value >= 0 || width <= 0) {
    std::string digits = std::to_string(value);
    if (width > 0) PadInPlace(digits, '0', width, false);
    return digits;
  }
  // The zeros go between the sign and the digits; the sign takes one place of the width.
  std::string digits = std::to_string(-static_cast<std::int64_t>(value));
  // The value was widened before negation because -2147483648 has no positive 32-bit counterpart.
  // For -5 and width 4 the digits are filled to 3 places, "005", which gives "-005"; width 1
  // leaves 0 here and adds nothing.
  PadInPlace(digits, '0', width - 1, false);
  return "-" + digits;
}

void ReplaceChars(bool in_set, const CharSet& set, char new_char, std::string& text) {
  for (char& c : text) {
    // With in_set false the comparison holds for the characters outside the set, so one test
    // serves both directions.
    if (set.Contains(c) == in_set) c = new_char;
  }
}

void TrimRightSet(const CharSet& set, std::string& text) {
  std::size_t end = text.size();
  while (end > 0 && set.Contains(text[end - 1])) --end;
  text.erase(end);
}

void TrimLeftSet(const CharSet& set, std::string& text) {
  std::size_t begin = 0;
  while (begin < text.size() && set.Contains(text[begin])) ++begin;
  text.erase(0, begin);
}

void TrimSet(const CharSet& set, std::string& text) {
  // The right end goes first, so that the erase at the front has fewer bytes to move.
  TrimRightSet(set, text);
  TrimLeftSet(set, text);
}

void TrimRightSpaces(std::string& text) { TrimRightSet(kSpaceOnly, text); }

void TrimLeftSpaces(std::string& text) { TrimLeftSet(kSpaceOnly, text); }

void TrimSpaces(std::string& text) {
  TrimRightSpaces(text);
  TrimLeftSpaces(text);
}

std::string_view TrimmedSpaces(std::string_view text) { return TrimmedSet(kSpaceOnly, text); }

std::string_view TrimmedSet(const CharSet& set, std::string_view text) {
  while (!text.empty() && set.Contains(text.front())) text.remove_prefix(1);
  while (!text.empty() && set.Contains(text.back())) text.remove_suffix(1);
  return text;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

void UpCaseChar(char& c) { c = UpCased(c); }

char UpCased(char c) { return UpCaseFolds(c) ? CaseFolded(c) : c; }

void UpCaseText(std::string& text) {
  for (char& c : text) UpCaseChar(c);
}

std::string CharString(char c, std::int32_t count) {
  if (count <= 0) return {};
  return std::string(static_cast<std::size_t>(std::min(count, kMaxCharString)), c);
}

std::string PadText(std::string_view text, char fill, std::int32_t width, bool at_right) {
  std::string result(text);
  PadInPlace(result, fill, width, at_right);
  return result;
}

void PadInPlace(std::string& text, char fill, std::int32_t width, bool at_right) {
  // The sign is tested before the cast, since a negative width would turn into a huge size_t and
  // the fill would ask for that many bytes.
  if (width >= kMaxWidth || width <= 0 || text.size() >= static_cast<std::size_t>(width)) return;
  const std::size_t missing = static_cast<std::size_t>(width) - text.size();
  if (at_right) {
    text.append(missing, fill);
  } else {
    text.insert(0, missing, fill);
  }
}

void AlignText(std::string& text, std::int32_t width, std::uint8_t mode) {
  // The centring branch inserts its front blanks itself, before PadInPlace could turn such a width
  // down.
  if (width >= kMaxWidth) return;
  if (mode == 0) {
    PadInPlace(text, ' ', width, true);
  } else if (mode >= 2) {
    PadInPlace(text, ' ', width, false);
  } else if (width > 0 && static_cast<std::size_t>(width) > text.size()) {
    // "abc" in width 8 lacks 5: 2 blanks go in front, then PadInPlace sees 5 characters and adds
    // the other 3 behind.
    const std::size_t front = (static_cast<std::size_t>(width) - text.size()) / 2;
    text.insert(0, front, ' ');
    PadInPlace(text, ' ', width, true);
  }
}

}  // namespace tumult
