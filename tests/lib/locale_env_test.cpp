// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/locale_env.h"

#include <gtest/gtest.h>

#include "tests/support/scoped_env.h"

using namespace tumult;

namespace {

// Checks that LocaleFromEnvironment takes its answer from LC_ALL, then from the variable of the
// category it is given, then from LANG, and that it passes over variables that are unset or empty.
TEST(LocaleEnvTest, TakesTheFirstOfLcAllTheCategoryAndLangThatIsSet) {
  const struct {
    const char* name;
    const char* lc_all;
    const char* lc_time;
    const char* lang;
    // With no variable set the answer is an empty string, not null.
    const char* locale;
  } cases[] = {
      {"LC_ALL first", "de_DE.UTF-8", "ru_RU.UTF-8", "en_US.UTF-8", "de_DE.UTF-8"},
      {"then the category", nullptr, "ru_RU.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8"},
      {"an empty one is passed over", "", "", "en_US.UTF-8", "en_US.UTF-8"},
      {"none set", nullptr, nullptr, nullptr, ""},
  };
  for (const auto& c : cases) {
    const ScopedEnv lc_all("LC_ALL", c.lc_all);
    const ScopedEnv lc_time("LC_TIME", c.lc_time);
    const ScopedEnv lang("LANG", c.lang);
    EXPECT_EQ(LocaleFromEnvironment("LC_TIME"), c.locale) << c.name;
  }
}

// LC_TIME holds a value that would win for its own category, so LANG's answer for LC_COLLATE shows
// that it was not asked.
TEST(LocaleEnvTest, OtherCategoriesAreNotAsked) {
  const ScopedEnv lc_all("LC_ALL", nullptr);
  const ScopedEnv lc_time("LC_TIME", "ru_RU.UTF-8");
  const ScopedEnv lang("LANG", "en_US.UTF-8");
  EXPECT_EQ(LocaleFromEnvironment("LC_COLLATE"), "en_US.UTF-8");
}

}  // namespace
