// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/fill_in.h"

#include <gtest/gtest.h>

namespace tumult {
namespace {

// Checks FillIn, which puts the n-th value, counted from 1, wherever {n} stands and keeps all
// other braces: with the values a and b, "{1} {3}" becomes "a {3}".
TEST(FillInTest, PutsEachValueAtItsPlace) {
  struct Case {
    const char* what;
    const char* pattern;
    const char* expected;
  } cases[] = {
      {"values in order", "{1} -> {2}", "a -> b"},
      {"values in another order", "{2} <- {1}", "b <- a"},
      {"a value twice", "{1}{1}", "aa"},
      {"a place without a value kept", "{1} {3}", "a {3}"},
      {"other braces kept", "{} {0} {x} {1", "{} {0} {x} {1"},
      {"a brace at the end", "{1}{", "a{"},
  };
  for (const Case& c : cases) EXPECT_EQ(FillIn(c.pattern, {"a", "b"}), c.expected) << c.what;
}

// Inserted text is not searched again. Filling place 1 and then place 2 over the whole result
// would give "x:x" here.
TEST(FillInTest, DoesNotReadPlacesInsideValues) {
  EXPECT_EQ(FillIn("{1}:{2}", {"{2}", "x"}), "{2}:x");
}

}  // namespace
}  // namespace tumult
