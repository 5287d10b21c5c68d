// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/case_fold.h"

#include <gtest/gtest.h>

#include "lib/cp1251.h"
#include "lib/str.h"

using namespace tumult;

namespace {

// Compares two ways of raising case in cp1251. CaseFolded covers the Cyrillic letters of several
// alphabets and serves comparison through SameFolded, while UpCased keeps to Latin and Russian.
// Fixed pairs check the letters, and runs over all 256 codes check the rules for every byte.
TEST(CaseFoldTest, EveryLetterFoldsOntoItsCapitalAndCapitalsStay) {
  const struct {
    const char* name;
    const char* small;
    const char* capital;
  } cases[] = {
      {"Latin", "abcxyz", "ABCXYZ"},
      {"Russian", "абвэюяё", "АБВЭЮЯЁ"},
      {"Ukrainian and Belarusian", "іїєґў", "ІЇЄҐЎ"},
      {"Serbian and Macedonian", "ђѓљњћќџѕј", "ЂЃЉЊЋЌЏЅЈ"},
  };
  for (const auto& c : cases) {
    const std::string small = Utf8ToCp1251(c.small);
    const std::string capital = Utf8ToCp1251(c.capital);
    // One byte per letter lets the strings be compared index by index, which needs equal lengths.
    ASSERT_EQ(small.size(), capital.size()) << c.name;
    for (std::size_t i = 0; i < small.size(); ++i) {
      EXPECT_EQ(CaseFolded(small[i]), capital[i]) << c.name << " " << i;
      EXPECT_EQ(CaseFolded(capital[i]), capital[i]) << c.name << " " << i;
    }
    EXPECT_TRUE(SameFolded(small, capital)) << c.name;
  }
  EXPECT_EQ(CaseFolded('1'), '1');
  EXPECT_EQ(CaseFolded('='), '=');
  EXPECT_FALSE(SameFolded("ab", "abc"));
}

TEST(CaseFoldTest, FoldingTwiceChangesNothingAndCapitalsAreTheLowerCode) {
  for (int code = 0; code < 256; ++code) {
    const char c = static_cast<char>(code);
    EXPECT_EQ(CaseFolded(CaseFolded(c)), CaseFolded(c)) << code;
    // Folding may only lower a code or keep it: і is B3 and becomes B2.
    EXPECT_LE(static_cast<unsigned char>(CaseFolded(c)), code) << code;
  }
}

TEST(CaseFoldTest, UpCaseKeepsItsFixedMapOfLatinAndRussianOnly) {
  // а..я -> А..Я, ё -> Ё, a..z -> A..Z; every other code unchanged.
  for (int code = 0; code < 256; ++code) {
    // Starts from no change, so Ukrainian і (B3) must stay as it is here, though CaseFolded raises
    // it.
    int capital = code;
    if (code >= 0xE0) capital = code - 0x20;
    if (code == 0xB8) capital = 0xA8;
    if (code >= 'a' && code <= 'z') capital = code - 'a' + 'A';
    EXPECT_EQ(static_cast<unsigned char>(UpCased(static_cast<char>(code))), capital) << code;
  }
}

}  // namespace
