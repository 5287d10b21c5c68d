// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/matrix_row.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "lib/char_set.h"
#include "lib/str.h"

using namespace tumult;

namespace {

// The row as SetWord, one call per column, builds it.
std::string WordByWord(std::string row, std::size_t races) {
  // Word 1 is the name, so race m is word m + 2: two races set words 2 and 3. Each call works on
  // the row the last one left.
  for (std::size_t m = 0; m < races; ++m) {
    row = SetWord(kSpaceEquals, row, static_cast<std::int32_t>(m + 2), "-");
  }
  return row;
}

TEST(MatrixRowTest, GivesTheBytesOfTheWordByWordConstruction) {
  const char* const rows[] = {
      "Vega=",    "=17=",   "==",        "=",     "",         "a=b=c=",  "a==b",   "=a=b=c=d=e=",
      "a\tb=",    "\t=",    " Vega= ",   " =17 ", "a b=",     "a = b =", "  ",     "x=y\t=z",
      "==a==b==", "a=-=-=", "\xdf\xf9=", "0=0=",  "a=b c=d=", "=\t=\t=", "a= =b=",
  };
  for (const char* row : rows) {
    // With 0 races WordByWord gives the row back untouched, so MatrixRow must add nothing either,
    // even to an empty row.
    for (std::size_t races : {0u, 1u, 2u, 3u, 4u, 7u}) {
      // The expected bytes come from the slow construction, so odd rows need no hand-written
      // answer.
      EXPECT_EQ(MatrixRow(row, races), WordByWord(row, races))
          << "row [" << row << "], " << races << " races";
    }
  }
}

}  // namespace
