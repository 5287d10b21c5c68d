// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/local_time.h"

#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <string_view>

using namespace tumult;

namespace {

// True when text has the shape of pattern, in which "0" stands for any digit.
bool HasShape(std::string_view text, std::string_view pattern) {
  // Equal lengths come first, so that the loop may index pattern with the positions of text.
  if (text.size() != pattern.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // The cast keeps bytes with the high bit set from reaching std::isdigit as negative numbers,
    // for which its behaviour is undefined.
    const bool digit = std::isdigit(static_cast<unsigned char>(text[i])) != 0;
    if (pattern[i] == '0' ? !digit : text[i] != pattern[i]) return false;
  }
  return true;
}

TEST(LocalDateTimeTextTest, NeutralFormWithoutARealLocale) {
  const char* locales[][3] = {
      // LC_ALL, LC_TIME, LANG
      {"C", nullptr, nullptr},       {nullptr, "POSIX", "ru_RU.UTF-8"},
      {nullptr, nullptr, "C.UTF-8"}, {"xx_NOWHERE.UTF-8", nullptr, nullptr},
      {nullptr, nullptr, nullptr},
  };
  // All three variables are set up in each pass, so that the locale of the machine running the
  // test has no say. LC_ALL outranks LC_TIME and that outranks LANG, so POSIX must win over ru_RU
  // in the second row.
  for (const auto& locale : locales) {
    const ScopedEnv all("LC_ALL", locale[0]);
    const ScopedEnv time("LC_TIME", locale[1]);
    const ScopedEnv lang("LANG", locale[2]);
    const std::string text = LocalDateTimeText();
    EXPECT_TRUE(HasShape(text, "00.00.0000 00:00:00"))
        << text << " under LC_ALL=" << (locale[0] ? locale[0] : "(unset)");
  }
}

}  // namespace
