// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/column_names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

// Checks how a column's race name is taken from word 2 of a table row, first row by row and then
// over a whole list. Each _RIP is cut out in one pass that does not look again at the joined text:
// _R_RIPIP loses its middle and leaves _RIP.
TEST(ColumnNameTest, TakesWordTwoWithoutRip) {
  const struct {
    const char* what;
    const char* row;
    std::string name;
  } cases[] = {
      {"a living race", "  3 Vega     - W -", "Vega"},
      {"a dead race keeps its name", "  4 Deneb_RIP - - -", "Deneb"},
      {"_RIP inside the name", "  5 Ab_RIPcd - -", "Abcd"},
      {"every _RIP goes", "  6 A_RIP_RIPB_RIP -", "AB"},
      {"a removal joining a new _RIP leaves it", "  7 _R_RIPIP -", "_RIP"},
      {"letter case counts", "  8 Vega_rip -", "Vega_rip"},
      {"no word 2", "  9", ""},
      {"the name only _RIP", " 10 _RIP -", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ColumnName(c.row), c.name) << c.what;
}

// Repeated names and a blank row keep their places, so name i always belongs to row i.
TEST(ColumnNamesTest, OneNamePerBodyRowInOrder) {
  const LineList rows =
      ToLineList({"  1 Vega   - -  -", "  2 Lyra_RIP - - -", "  3 Vega   - - -", ""});
  EXPECT_EQ(ColumnNames(rows), (std::vector<std::string>{"Vega", "Lyra", "Vega", ""}));
}

}  // namespace
