// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/fire_evidence.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/scan/war_matrix.h"
#include "core/workspace/headless_workspace.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

using Cell = FireEvidence::Cell;

// Checks the record of who fired on whom that a battle scan collects. A cell stands for one
// combination of shooter row, target row, kind and counted flag, and holds the number of lines
// seen and the first three line numbers. Some tests load a small report into a headless workspace
// and scan it, others feed the collector directly; both then compare the cells in order. The merge
// tests rely on the receiving collector holding the earlier lines.
auto Fields(const Cell& cell) {
  return std::tuple(cell.shooter, cell.target, cell.kind, cell.counted, cell.lines, cell.first);
}

// Prints at most three line numbers, as a cell has only three places however many lines it counts.
// Vega's four battles against Lyra below read "2->1 battle x4 [12 14 15 ]".
std::string Describe(const std::vector<Cell>& cells) {
  std::string text;
  for (const Cell& c : cells) {
    text += std::to_string(c.shooter) + "->" + std::to_string(c.target) +
            (c.kind == FireKind::kBattle ? " battle" : " bombing") +
            (c.counted ? "" : " (not counted)") + " x" + std::to_string(c.lines) + " [";
    for (std::int64_t i = 0; i < c.lines && i < 3; ++i) {
      text += std::to_string(c.first[static_cast<std::size_t>(i)]) + " ";
    }
    text += "]\n";
  }
  return text;
}

// Compares position by position, so the order of the cells matters too. Lists of different length
// fail without entering the loop, which keeps expected[i] in range.
void ExpectSameCells(const std::vector<Cell>& got, const std::vector<Cell>& expected,
                     const std::string& what) {
  bool same = got.size() == expected.size();
  for (std::size_t i = 0; same && i < got.size(); ++i) {
    // Only the kept line numbers count; the unused places may hold anything.
    Cell a = got[i], b = expected[i];
    // A cell of one line has places 1 and 2 zeroed on both sides; a cell of three or more lines is
    // left as it is. A wrong line count still shows, since Fields compares it as well.
    for (std::int64_t k = std::min<std::int64_t>(a.lines, 3); k < 3; ++k) {
      a.first[static_cast<std::size_t>(k)] = b.first[static_cast<std::size_t>(k)] = 0;
    }
    same = Fields(a) == Fields(b);
  }
  EXPECT_TRUE(same) << what << "\ngot:\n" << Describe(got) << "expected:\n" << Describe(expected);
}

Cell Expected(std::size_t shooter, std::size_t target, FireKind kind, bool counted,
              std::int64_t lines, std::array<std::int64_t, 3> first) {
  return Cell{shooter, target, kind, counted, lines, first};
}

// The scan's evidence of a report with the races Deneb, Lyra, Vega (rows 0, 1, 2) and body.
std::vector<Cell> ScanEvidence(const std::vector<std::string>& body, bool bombing) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  // Has to come before the scan, which notes each bombing as counted or not by this switch.
  views.SetSwitch(Workspace::Switch::kBombing, bombing);
  // The races are given in reverse on purpose: the rows expected are those of the sorted names.
  const ReportShape shape = RacesAndBody({"Vega", "Lyra", "Deneb"}, body);
  // ASSERT_TRUE would not compile here, as it needs a function returning void.
  EXPECT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(shape))));
  FireEvidence evidence;
  ScanBattles(views, evidence);
  return evidence.Cells();
}

// The line number (from 1) of body line k of a report of three races: seven header and
// section lines, the three races, a blank line, then the body.
constexpr std::int64_t BodyLine(std::int64_t k) { return 7 + 3 + 1 + k + 1; }

TEST(FireEvidenceTest, CountsEveryLineAndKeepsTheFirstThree) {
  const std::vector<std::string> body = {
      Battle("Vega", "Lyra"),  // 0
      "an empty line of no interest",
      Battle("VEGA", "lyra"),    // 2: letter case aside, the same rows
      Battle("Vega", "Lyra"),    // 3
      Battle("Vega", "Lyra"),    // 4: counted, not kept
      Battle("Vega", "Sirius"),  // 5: no race, nothing
      Battle("Lyra", "Lyra"),    // 6: a race against itself
  };
  ExpectSameCells(
      ScanEvidence(body, true),
      {Expected(1, 1, FireKind::kBattle, true, 1, {BodyLine(6)}),
       Expected(2, 1, FireKind::kBattle, true, 4, {BodyLine(0), BodyLine(2), BodyLine(3)})},
      "battles");
}

TEST(FireEvidenceTest, BombingsAreNotedWithTheSwitchOffAsNotCounted) {
  // The battle form wins over the word WIPED: this line stays a counted battle even with the
  // switch off.
  const std::string battle_and_wiped = Battle("Deneb", "Vega") + " WIPED";
  // Word 1 and 2 are races, words 1 and 5 are not both: a bombing, though it says "fires on".
  const std::string failed_battle = " Lyra Deneb fires on Nobody : WIPED";
  const std::vector<std::string> body = {Bombing("Vega", "Deneb"), battle_and_wiped, failed_battle};
  struct Case {
    const char* name;
    bool bombing;
  } cases[] = {{"switch on", true}, {"switch off", false}};
  for (const Case& c : cases) {
    ExpectSameCells(ScanEvidence(body, c.bombing),
                    {Expected(0, 2, FireKind::kBattle, true, 1, {BodyLine(1)}),
                     Expected(1, 0, FireKind::kBombing, c.bombing, 1, {BodyLine(2)}),
                     Expected(2, 0, FireKind::kBombing, c.bombing, 1, {BodyLine(0)})},
                    c.name);
  }
}

// The counted flag is part of what tells cells apart, so the same pair and kind gives two cells
// after the merge instead of one with two lines.
TEST(FireEvidenceTest, CountedAndUncountedBombingsStayApart) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  const ReportShape shape =
      RacesAndBody({"Lyra", "Vega"}, {Bombing("Vega", "Lyra"), Bombing("Vega", "Lyra")});
  ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(shape))));
  // One bombing scanned with the switch on, then the same line again with it off.
  LineList& report = views.ReportView();
  FireEvidence evidence;
  const std::string first(report.Get(report.Count() - 2));
  // Replaces only the report text; the races loaded above still give Vega row 1 and Lyra row 0.
  report.SetText(first);
  ScanBattles(views, evidence);
  views.SetSwitch(Workspace::Switch::kBombing, false);
  FireEvidence later;
  report.SetText("\r\n" + first);
  ScanBattles(views, later);
  evidence.Merge(later);
  ExpectSameCells(evidence.Cells(),
                  {Expected(1, 0, FireKind::kBombing, true, 1, {1}),
                   Expected(1, 0, FireKind::kBombing, false, 1, {2})},
                  "counted and not");
  // The mark from the counted bombing is still in the table after the scan with the switch off.
  EXPECT_EQ(Lines(views.TableView())[1], "Vega= W -");
}

TEST(FireEvidenceTest, MergeJoinsTwoPartsAsTheWholeWouldBe) {
  FireEvidence early, late;
  early.Note(0, 1, FireKind::kBattle, true, 1);
  early.Note(0, 1, FireKind::kBattle, true, 2);
  early.Note(3, 3, FireKind::kBombing, false, 5);
  late.Note(0, 1, FireKind::kBattle, true, 7);
  late.Note(0, 1, FireKind::kBattle, true, 8);
  late.Note(2, 0, FireKind::kBattle, true, 9);
  early.Merge(late);
  ExpectSameCells(early.Cells(),
                  {Expected(0, 1, FireKind::kBattle, true, 4, {1, 2, 7}),
                   Expected(2, 0, FireKind::kBattle, true, 1, {9}),
                   Expected(3, 3, FireKind::kBombing, false, 1, {5})},
                  "merged");
}

TEST(FireEvidenceTest, MergedPartsAgreeWithOneCollectorOverEverySplit) {
  // The fixed seed gives the same lines and splits on every run, so a failure can be repeated.
  std::mt19937 random(13);
  for (int round = 0; round < 50; ++round) {
    // Lines over many cells, so the table grows more than once.
    std::vector<std::tuple<std::size_t, std::size_t, FireKind, bool>> lines(300);
    for (auto& [shooter, target, kind, counted] : lines) {
      shooter = random() % 30;
      target = random() % 30;
      kind = random() % 2 == 0 ? FireKind::kBattle : FireKind::kBombing;
      // A battle is always counted; only a bombing draws a further random number for its flag.
      counted = kind == FireKind::kBattle || random() % 2 == 0;
    }
    // The split runs from 0 to 300 inclusive, so either part may be empty.
    const std::size_t split = random() % (lines.size() + 1);
    FireEvidence whole, first, second;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const auto& [shooter, target, kind, counted] = lines[i];
      // Numbers rise from 1, so each line of the first part comes before those of the second, as
      // the merge needs to keep the earliest three.
      const auto number = static_cast<std::int64_t>(i + 1);
      whole.Note(shooter, target, kind, counted, number);
      (i < split ? first : second).Note(shooter, target, kind, counted, number);
    }
    first.Merge(second);
    ExpectSameCells(first.Cells(), whole.Cells(), "split at " + std::to_string(split));
  }
}

}  // namespace
