// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/cp1251.h"

#include <gtest/gtest.h>

#include <string>

using namespace tumult;

namespace {

// Checks conversion between cp1251 and UTF-8 and the ways of telling them apart. Conversion to
// cp1251 replaces what it cannot express instead of failing. LooksLikeUtf8 gives a strict answer
// for one text, while CountUtf8 gathers counts from which ReadsAsUtf8 gives a tolerant one.
TEST(Cp1251Test, EveryAssignedByteRoundTrips) {
  for (int code = 0; code < 256; ++code) {
    // 98 is the one unassigned code: it becomes U+FFFD, which cp1251 lacks, and would come back as
    // a question mark.
    if (code == 0x98) continue;
    const std::string byte(1, static_cast<char>(code));
    EXPECT_EQ(Utf8ToCp1251(Cp1251ToUtf8(byte)), byte) << "byte " << code;
  }
}

TEST(Cp1251Test, KnownCharacters) {
  struct Case {
    char byte;
    const char* utf8;
  };
  const Case cases[] = {
      {'\xC0', "А"},      {'\xFF', "я"},      {'\xA8', "Ё"}, {'\xB8', "ё"},
      {'\xB9', "№"},      {'\x88', "€"},      {'\xA5', "Ґ"}, {'\x96', "–"},
      {'\xA0', "\u00A0"}, {'\x98', "\uFFFD"}, {'A', "A"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1251ToUtf8(std::string(1, c.byte)), c.utf8) << c.utf8;
  }
  EXPECT_EQ(Cp1251ToUnicode('\xC0'), u'\u0410');
  EXPECT_EQ(Cp1251ToUnicode('\x98'), u'\uFFFD');
}

// A valid character gives one question mark whatever its length, but invalid input gives one per
// byte: the emoji's four bytes make one, the surrogate's three bytes make three.
TEST(Cp1251Test, WhatCp1251LacksBecomesQuestionMark) {
  struct Case {
    const char* name;
    std::string utf8;
    std::string cp1251;
  };
  const Case cases[] = {
      {"Cyrillic text", "Орион 17", "\xCE\xF0\xE8\xEE\xED 17"},
      {"character outside cp1251", "a日b", "a?b"},
      {"replacement character", "\uFFFD", "?"},
      {"four-byte character", "\U0001F600", "?"},
      {"stray continuation byte", "a\x80z", "a?z"},
      {"cp1251 bytes are no UTF-8", "\xCE\xF0", "??"},
      {"truncated sequence", "\xD0", "?"},
      {"overlong form", "\xC0\xAF", "??"},
      {"surrogate", "\xED\xA0\x80", "???"},
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8ToCp1251(c.utf8), c.cp1251) << c.name;
}

// Needs at least one multi-byte character and no invalid byte, so plain ASCII and empty text are
// false, and one stray byte spoils good Cyrillic.
TEST(Cp1251Test, LooksLikeUtf8) {
  struct Case {
    std::string text;
    bool utf8;
  };
  const Case cases[] = {
      {"Орион", true},   {"plain ASCII", false}, {"", false}, {"\xCE\xF0\xE8\xEE\xED", false},
      {"Ёж\xFF", false},
  };
  for (const Case& c : cases) EXPECT_EQ(LooksLikeUtf8(c.text), c.utf8) << c.text;
}

// multi_byte counts characters, the other two count bytes, and invalid bytes are also non-ASCII. Я
// followed by two bytes of a cut character gives 1, 4 and 2.
TEST(Cp1251Test, Utf8CensusCountsCharactersAndInvalidBytes) {
  const struct {
    const char* name;
    std::string text;
    std::size_t multi_byte, non_ascii, invalid;
  } cases[] = {
      {"ASCII", "Vega fires on Lyra", 0, 0, 0},
      {"two, three and four bytes", "\xD0\xAF \xE2\x98\x85 \xF0\x9F\x98\x80", 3, 9, 0},
      {"cp1251 letters", "\xCE\xF0\xEA\xE8", 0, 4, 4},
      {"a character cut at the end", "\xD0\xAF\xE2\x98", 1, 4, 2},
      {"an overlong form", "\xC0\xAF", 0, 2, 2},
  };
  for (const auto& c : cases) {
    Utf8Census census;
    CountUtf8(c.text, census);
    EXPECT_EQ(census.multi_byte, c.multi_byte) << c.name;
    EXPECT_EQ(census.non_ascii, c.non_ascii) << c.name;
    EXPECT_EQ(census.invalid, c.invalid) << c.name;
  }
}

// Two limits apply together. Invalid bytes must be under a hundredth of the non-ASCII ones, so 1
// in 101 passes and 1 in 100 does not. They also may not exceed 1000: 1001 in 200000 fails though
// it is only about half a percent.
TEST(Cp1251Test, ReadsAsUtf8BelowOneInvalidByteInAHundred) {
  EXPECT_TRUE(ReadsAsUtf8({.multi_byte = 1, .non_ascii = 101, .invalid = 1}));
  EXPECT_FALSE(ReadsAsUtf8({.multi_byte = 1, .non_ascii = 100, .invalid = 1}));
  EXPECT_TRUE(ReadsAsUtf8({.multi_byte = 1, .non_ascii = 2, .invalid = 0}));
  EXPECT_FALSE(ReadsAsUtf8({.multi_byte = 0, .non_ascii = 0, .invalid = 0})) << "ASCII only";
  EXPECT_TRUE(ReadsAsUtf8({.multi_byte = 1, .non_ascii = 200000, .invalid = 1000}));
  EXPECT_FALSE(ReadsAsUtf8({.multi_byte = 1, .non_ascii = 200000, .invalid = 1001}))
      << "more than a few stray bytes";
}

}  // namespace
