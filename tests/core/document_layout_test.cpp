// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/document_layout.h"

#include <gtest/gtest.h>

#include <string>

#include "core/build_config.h"
#include "core/workspace/headless_workspace.h"
#include "lib/cp1251.h"

using namespace tumult;

namespace {

// Checks the text lines that go around a table in a document, and the width its race names need.
// The line builders paste in the strings they are given, while the width is worked out from the
// workspace's race list.
TEST(DocumentLayoutTest, DateAndFiguresLines) {
  EXPECT_EQ(DateLine("05.08.2001 21:14:07"), "Date=05.08.2001 21:14:07");
  EXPECT_EQ(FiguresLine("5", "60", "150"), "Races = 5 Planets = 60 Size = 150");
  EXPECT_EQ(FiguresLine("", "", ""), "Races =  Planets =  Size = ") << "empty figures stay empty";
}

TEST(DocumentLayoutTest, FooterIsTheBuildLinesInCp1251ThenAnEmptyLine) {
  LineList document;
  document.Append("body");
  AppendDocumentFooter(document);
  // Stops here on a wrong count, so that the reads below stay within the document.
  ASSERT_EQ(document.Count(), 4u);
  EXPECT_EQ(document.Get(1), Utf8ToCp1251(build_config::kAuthorLine));
  EXPECT_EQ(document.Get(2), Utf8ToCp1251(build_config::kHomePageLine));
  EXPECT_EQ(document.Get(3), "");
}

TEST(DocumentLayoutTest, RaceNameWidthIsTheLongestFirstWordAtLeastFour) {
  HeadlessWorkspace views;
  for (const char* line : {"Vega 1", "\tKentavry\t2", "Lyra", ""}) views.RaceList().Append(line);
  EXPECT_EQ(RaceNameWidth(views), 8);
  // Without this, Kentavry's 8 letters would still win and the minimum of 4 would go untested.
  views.RaceList().Clear();
  views.RaceList().Append("Ra");
  EXPECT_EQ(RaceNameWidth(views), 4);
}

}  // namespace
