// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/collation.h"

#include "lib/cp1251.h"
#include "tests/support/scoped_env.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tumult;

namespace {

// Checks that SortCaseInsensitive orders cp1251 lines by the user's locale, ignoring case. The
// tests set the locale variables, convert the readable UTF-8 cases with Cp1251, sort in place and
// compare whole lists. Lines equal but for case must keep their input order.
std::vector<std::string> Cp1251(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) lines.push_back(Utf8ToCp1251(line));
  return lines;
}

TEST(SortCaseInsensitiveTest, OrdersLikeTheUserWithoutRegardToCase) {
  struct Case {
    const char* name;
    std::vector<std::string> lines;
    std::vector<std::string> sorted;
  };
  // Ё counts as Е until the rest ties: Ёб comes before ев because б precedes в, but еж comes
  // before ёж.
  const Case cases[] = {
      {"Cyrillic, Ё with Е",
       {"яма", "Ёб", "Жук", "Еа", "ев", "аб", "Ал"},
       {"аб", "Ал", "Еа", "Ёб", "ев", "Жук", "яма"}},
      {"case ignored, equal lines keep their order",
       {"beta", "Alpha", "alpha", "ALPHA"},
       {"Alpha", "alpha", "ALPHA", "beta"}},
      {"accent kept apart", {"ёж", "еж"}, {"еж", "ёж"}},
      {"empty list", {}, {}},
  };
  // The same order is expected under each setting, including C, an unset locale and a name with a
  // modifier. A null leaves its variable unset.
  const char* locales[][3] = {
      // LC_ALL, LC_COLLATE, LANG
      {"C", nullptr, nullptr},
      {"POSIX", "ru_RU.UTF-8", nullptr},
      {"", "C.UTF-8", nullptr},
      {nullptr, nullptr, "ru_RU.UTF-8"},
      {nullptr, nullptr, "en_US.UTF-8@euro"},
      {nullptr, nullptr, nullptr},
  };
  for (const auto& locale : locales) {
    const ScopedEnv all("LC_ALL", locale[0]);
    const ScopedEnv collate("LC_COLLATE", locale[1]);
    const ScopedEnv lang("LANG", locale[2]);
    for (const Case& c : cases) {
      std::vector<std::string> lines = Cp1251(c.lines);
      SortCaseInsensitive(lines);
      EXPECT_EQ(lines, Cp1251(c.sorted))
          << c.name << " under LC_ALL=" << (locale[0] ? locale[0] : "(unset)")
          << " LC_COLLATE=" << (locale[1] ? locale[1] : "(unset)")
          << " LANG=" << (locale[2] ? locale[2] : "(unset)");
    }
  }
}

TEST(SortCaseInsensitiveTest, FollowsTheNamedLocale) {
  // LC_ALL and LC_COLLATE take precedence over LANG, so both must be out of the way for LANG to
  // decide.
  const ScopedEnv all("LC_ALL", nullptr);
  const ScopedEnv collate("LC_COLLATE", nullptr);
  struct Case {
    const char* lang;
    std::vector<std::string> sorted;
  };
  const Case cases[] = {
      {"C", {"orcs", "Орки"}},
      {"ru_RU.UTF-8", {"Орки", "orcs"}},  // Russian puts its own script first
  };
  for (const Case& c : cases) {
    const ScopedEnv lang("LANG", c.lang);
    std::vector<std::string> lines = Cp1251({"Орки", "orcs"});
    SortCaseInsensitive(lines);
    EXPECT_EQ(lines, Cp1251(c.sorted)) << c.lang;
    // The reversed input shows that the order comes from the locale and not from lines left where
    // they were.
    lines = Cp1251({"orcs", "Орки"});
    SortCaseInsensitive(lines);
    EXPECT_EQ(lines, Cp1251(c.sorted)) << c.lang << ", reversed input";
  }
}

}  // namespace
