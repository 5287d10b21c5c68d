// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace tumult {

// cp1251 letter case, one table for every lookup that disregards case.

namespace case_fold_detail {

constexpr std::array<unsigned char, 256> MakeCaseFold() {
  std::array<unsigned char, 256> fold{};
  for (int code = 0; code < 256; ++code) fold[code] = static_cast<unsigned char>(code);
  for (int code = 'a'; code <= 'z'; ++code) fold[code] = static_cast<unsigned char>(code - 0x20);
  for (int code = 0xE0; code <= 0xFF; ++code) fold[code] = static_cast<unsigned char>(code - 0x20);
  constexpr std::pair<int, int> kPairs[] = {
      {0xB8, 0xA8}, {0x83, 0x81}, {0x90, 0x80}, {0x9A, 0x8A}, {0x9C, 0x8C},
      {0x9D, 0x8D}, {0x9E, 0x8E}, {0x9F, 0x8F}, {0xA2, 0xA1}, {0xB3, 0xB2},
      {0xB4, 0xA5}, {0xBA, 0xAA}, {0xBC, 0xA3}, {0xBE, 0xBD}, {0xBF, 0xAF},
  };
  for (const auto& [lower, upper] : kPairs) fold[lower] = static_cast<unsigned char>(upper);
  return fold;
}

}  // namespace case_fold_detail

// Every cp1251 letter that has a capital, mapped to it: Latin, Russian and the other Cyrillic
// letters, so that names of any Cyrillic alphabet are found without regard to case. Every other
// code maps to itself; a capital is always the lower code of its pair.
inline constexpr std::array<unsigned char, 256> kCaseFold = case_fold_detail::MakeCaseFold();

// c as kCaseFold folds it.
constexpr char CaseFolded(char c) {
  return static_cast<char>(kCaseFold[static_cast<unsigned char>(c)]);
}

// True for the codes UpCase folds: ASCII and the Russian letters (Ё included). The other
// Cyrillic small letters keep their case there, as the reports' own upper-casing did.
constexpr bool UpCaseFolds(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code < 0x80 || code >= 0xE0 || code == 0xB8;
}

// True when a and b are equal as kCaseFold folds them.
constexpr bool SameFolded(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (CaseFolded(a[i]) != CaseFolded(b[i])) return false;
  }
  return true;
}

}  // namespace tumult
