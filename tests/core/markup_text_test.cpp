// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/markup_text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

using namespace tumult;

namespace {

// Two tables of cases fix how text and numbers are written into markup. Escaping turns the five
// markup characters into entities and each forbidden control byte into U+FFFD, while tabs, line
// ends and UTF-8 letters pass unchanged.
TEST(EscapeMarkupTest, LeavesNothingThatBreaksADocument) {
  const struct {
    const char* what;
    std::string text, escaped;
  } cases[] = {
      {"markup characters", "a<b>&\"c'", "a&lt;b&gt;&amp;&quot;c&#39;"},
      {"Cyrillic UTF-8 stays", "Орки", "Орки"},
      {"tab and line ends stay", "a\tb\r\n", "a\tb\r\n"},
      {"control characters XML forbids",
       std::string("a\x01"
                   "b\x1F",
                   4),
       "a\uFFFDb\uFFFD"},
      {"NUL", std::string("a\0b", 3), "a\uFFFDb"},
  };
  for (const auto& c : cases) EXPECT_EQ(EscapeMarkup(c.text), c.escaped) << c.what;
}

TEST(PixelTextTest, OneDecimalAndAPointWhateverTheLocale) {
  // A locale with a decimal comma, when the system has one; the text must not change with it.
  const bool comma_locale = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
  // 1454.96 rounds to 1455.0 and drops its zero decimal; -0.04 rounds to zero and must drop its
  // sign too. -7.25 is exact in binary, so -7.3 shows that a tie goes away from zero.
  const struct {
    double value;
    const char* text;
  } cases[] = {{12.0, "12"}, {12.34, "12.3"}, {-0.04, "0"}, {-7.25, "-7.3"}, {1454.96, "1455"}};
  for (const auto& c : cases) EXPECT_EQ(PixelText(c.value), c.text) << c.value;
  // The locale belongs to the whole process, so it is put back for the tests that run later.
  if (comma_locale) std::setlocale(LC_NUMERIC, "C");
}

}  // namespace
