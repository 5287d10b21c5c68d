// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/matrix_index.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/char_set.h"
#include "lib/str.h"
#include "tests/support/report_fixture.h"

using namespace tumult;

namespace {

// Holds MatrixIndex to the plain list operations it has to agree with: Find to IndexOfName, and
// Mark to SetWord. The tests build a table with ListOf, lay an index over it and put the same
// question to both sides, so most expected rows are computed rather than written out. The index
// works on the table itself, not on a copy: marks show up in the table, and the last test changes
// the table directly and expects the index to follow.
LineList ListOf(const std::vector<std::string>& lines) {
  LineList list;
  for (const std::string& line : lines) list.Append(line);
  return list;
}

TEST(MatrixIndexTest, FindsWhatIndexOfNameFindsForEveryPairOfCodes) {
  // One-letter names cover the whole case folding: each code against each code.
  for (int row_code = 0; row_code < 256; ++row_code) {
    // With this code the row would be "== -", which has no one-letter name before its first equals
    // sign.
    if (row_code == '=') continue;
    // The braces build the string from four single characters, so code 0 stays in as a byte
    // instead of ending the text. Code 65 gives "A= -".
    LineList table = ListOf({std::string{static_cast<char>(row_code), '=', ' ', '-'}});
    MatrixIndex index(table);
    for (int name_code = 0; name_code < 256; ++name_code) {
      const std::string name(1, static_cast<char>(name_code));
      // This compares 255 * 256 = 65280 pairs; ASSERT stops at the first that differs instead of
      // printing thousands of failures.
      ASSERT_EQ(index.Find(name), table.IndexOfName(name))
          << "row code " << row_code << ", name code " << name_code;
    }
  }
}

TEST(MatrixIndexTest, FindsWhatIndexOfNameFindsInAMatrix) {
  // Vega and VEGA are one name once letter case is ignored, so the index has to choose the same
  // one of the two rows as IndexOfName. The other rows try a missing equals sign, an empty start
  // and a second equals sign.
  LineList table =
      ListOf({"no equals sign", "Vega= - - - - -", "=Lost= - - - - -",
              Utf8ToCp1251("Ящеры= - - - - -"), "VEGA= - - - - -", "Foo=Bar= - - - - -"});
  MatrixIndex index(table);
  const std::vector<std::string> names = {"Vega",
                                          "vEgA",
                                          "VEGA",
                                          "",
                                          "Lost",
                                          "no equals sign",
                                          "Foo",
                                          "Foo=Bar",
                                          "Bar",
                                          Utf8ToCp1251("ящеры"),
                                          Utf8ToCp1251("ЯЩЕРЫ"),
                                          "Veg",
                                          "Vegas",
                                          "="};
  for (const std::string& name : names) {
    EXPECT_EQ(index.Find(name), table.IndexOfName(name)) << Cp1251ToUtf8(name);
  }
}

TEST(MatrixIndexTest, FindsLongAndManyNames) {
  // Names longer than a race's fold elsewhere than short ones; 500 rows share the slots.
  const std::string long_name(100, 'L');
  std::vector<std::string> rows = {long_name + "= -"};
  // Race0 lands in row 1 and Race499 in row 500, so RACE499 below asks for the last row, while
  // Race500 and Race have no row.
  for (int i = 0; i < 500; ++i) rows.push_back("Race" + std::to_string(i) + "= -");
  LineList table = ListOf(rows);
  MatrixIndex index(table);
  const std::vector<std::string> names = {long_name,       std::string(100, 'l'),
                                          long_name + "L", long_name.substr(1),
                                          "race0",         "RACE499",
                                          "Race500",       "Race",
                                          "race10"};
  for (const std::string& name : names) {
    EXPECT_EQ(index.Find(name), table.IndexOfName(name)) << name.size() << " " << name.substr(0, 8);
  }
}

TEST(MatrixIndexTest, NamesAskedAgainFindWhatIndexOfNameFinds) {
  // For every size up to past the longest name told by its bytes alone, rows that differ from
  // one another in a single byte, each asked in two cases and twice over: a name asked again
  // must never be taken for a neighbour that differs from it anywhere.
  std::vector<std::string> rows;
  std::vector<std::string> names;
  // A row for each position in each size makes 1 + 2 + ... + 18 = 171 rows, and 2 * 171 + 18 = 360
  // names to ask.
  for (std::size_t size = 1; size <= 18; ++size) {
    for (std::size_t at = 0; at < size; ++at) {
      std::string name(size, 'a');
      name[at] = '\xE0';  // a Cyrillic small letter
      rows.push_back(name + "= -");
      names.push_back(name);
      // 'A' and 0xC0 are the cp1251 capitals of 'a' and 0xE0, so this spelling must still lead to
      // the row just added.
      for (char& c : name) c = static_cast<char>(c == 'a' ? 'A' : '\xC0');
      names.push_back(name);
    }
    names.push_back(std::string(size, 'a'));  // no row
  }
  LineList table = ListOf(rows);
  MatrixIndex index(table);
  // Both passes use the same index, so the second one meets whatever the first left in it.
  for (int pass = 1; pass <= 2; ++pass) {
    for (const std::string& name : names) {
      ASSERT_EQ(index.Find(name), table.IndexOfName(name))
          << "pass " << pass << ", " << Cp1251ToUtf8(name);
    }
  }
}

TEST(MatrixIndexTest, MarkSetsWhatSetWordSets) {
  struct Case {
    const char* name;
    std::string row;
    std::size_t column;
  };
  const Case cases[] = {
      {"a built row", "Vega= - - -", 1},
      {"a mark already W", "Vega= W - -", 0},
      {"the last column", "Vega= - - W", 2},
      {"a name holding =", "Foo=Bar= - - -", 1},
      {"a row with fewer marks than columns", "Vega= -", 2},
      {"a row with spaces around", " Vega= - - - ", 2},
      {"a row without a name", "= - - -", 0},
      {"a wide mark", "Vega= - -- -", 2},
  };
  for (const Case& c : cases) {
    // Three rows, so that every row of a built matrix has three marks.
    LineList table = ListOf({c.row, "Lyra= - - -", "Deneb= - - -"});
    MatrixIndex index(table);
    index.Mark(0, c.column);
    // Mark counts columns from 0, while SetWord counts words from 1 and the name is word 1, hence
    // the 2. Column 1 of "Vega= - - -" is word 3, and the row becomes "Vega= - W -".
    EXPECT_EQ(table.Get(0),
              SetWord(kSpaceEquals, c.row, static_cast<std::int32_t>(c.column + 2), "W"))
        << c.name;
  }
}

TEST(MatrixIndexTest, FollowsChangesMadeByOthers) {
  LineList table = ListOf({"Vega= - -", "Lyra= - -"});
  MatrixIndex index(table);
  index.Mark(1, 0);
  EXPECT_EQ(index.Find("lyra"), 1);
  // This goes past the index: Lyra moves from row 1 to row 2, and the new row has three marks
  // where the others have two.
  table.Insert(0, "Deneb= - - -");
  EXPECT_EQ(index.Find("lyra"), 2);
  // Column 2 exists in the inserted row alone, so the width known when the index was built is not
  // enough here.
  index.Mark(0, 2);
  EXPECT_EQ(Lines(table), (std::vector<std::string>{"Deneb= - - W", "Vega= - -", "Lyra= W -"}));
}

}  // namespace
