// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/race_name.h"

#include <gtest/gtest.h>

#include <string>

using namespace tumult;

namespace {

// Checks the two functions that deal with the _RIP mark in race names: one finds it anywhere in a
// name, the other cuts it out. Both take letter case as it stands.
TEST(IsOutNameTest, AnyRipMarksARaceOut) {
  const struct {
    const char* what;
    const char* name;
    bool out;
  } cases[] = {
      {"a living race", "Vega", false},
      {"a trailing _RIP", "Deneb_RIP", true},
      {"_RIP inside the name", "Ab_RIPcd", true},
      {"letter case counts", "Vega_rip", false},
      {"an empty name", "", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOutName(c.name), c.out) << c.what;
}

// Text joined by a removal is not searched again: cutting the middle of _R_RIPIP joins _R and IP
// into _RIP, which stays. In A_RIP_RIPB both marks stood there from the start, so both go.
TEST(WithoutRipTest, TakesOutEveryRipAsAReplaceAllDoes) {
  const struct {
    const char* what;
    const char* name;
    std::string plain;
  } cases[] = {
      {"a living race", "Vega", "Vega"},
      {"a trailing _RIP", "Deneb_RIP", "Deneb"},
      {"_RIP inside and behind the name", "Mi_RIPra_RIP", "Mira"},
      {"_RIP twice in a row", "A_RIP_RIPB", "AB"},
      {"a removal joining a new _RIP leaves it", "_R_RIPIP", "_RIP"},
      {"letter case counts", "Vega_rip", "Vega_rip"},
      {"the name only _RIP", "_RIP", ""},
      {"an empty name", "", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(WithoutRip(c.name), c.plain) << c.what;
}

}  // namespace
