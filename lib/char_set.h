// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

namespace tumult {

// A set of 8-bit character codes: code c is a member when bit (c mod 8) of byte (c div 8) is set.
class CharSet {
 public:
  constexpr CharSet() = default;
  constexpr CharSet(std::initializer_list<char> members) {
    for (char c : members) Add(c);
  }

  constexpr void Add(char c) {
    const auto code = static_cast<unsigned char>(c);
    bits_[code / 8] = static_cast<std::uint8_t>(bits_[code / 8] | (1u << (code % 8)));
  }
  constexpr bool Contains(char c) const {
    const auto code = static_cast<unsigned char>(c);
    return (bits_[code / 8] >> (code % 8)) & 1u;
  }

 private:
  std::array<std::uint8_t, 32> bits_{};
};

// The delimiter sets the program reads and writes its lines with.
inline constexpr CharSet kTabSpace{'\t', ' '};              // report lines, table rows
inline constexpr CharSet kTabSpaceDash{'\t', ' ', '-'};     // the server version word
inline constexpr CharSet kSpaceEquals{' ', '='};            // matrix rows while built
inline constexpr CharSet kSpaceOnly{' '};                   // rows of a saved table
inline constexpr CharSet kSpaceColonEquals{' ', ':', '='};  // header lines of a saved table
inline constexpr CharSet kFileNameUnfit{' ', '*', '/', ':', '?', '\\'};  // replaced in file names

}  // namespace tumult
