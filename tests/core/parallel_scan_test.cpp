// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/parallel_scan.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/log/fire_evidence.h"
#include "core/scan/war_matrix.h"
#include "core/workspace/headless_workspace.h"
#include "lib/cp1251.h"
#include "lib/str.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// The races of the generated reports: Latin and Cyrillic, a name holding "=" (its row is not
// one of plain marks) and a second spelling of a name, whose row no line can ever find.
const std::vector<std::string> kRaces = {"Altair", "Deneb",    "Lyra",  "Vega", "Zeta",
                                         "Орки",   "Кентавры", "Ящеры", "Al=x", "VEGA"};

// Where a generated report's fire stands among its body lines.
enum class Spread { kEverywhere, kFirstTenth, kLastLines };

struct GeneratedCase {
  const char* name;
  int races;  // the first so many of kRaces
  int lines;  // body lines
  Spread spread;
  std::size_t long_line;  // bytes of one battle line in the middle; 0: none
  bool bombing;           // the bombing switch
  unsigned seed;
};

// A race's name as a report line may spell it: as the roster does, in capitals, or with every
// other letter a capital (cp1251 letter case, Cyrillic included).
std::string Spelling(const std::string& name, int how) {
  std::string text = Utf8ToCp1251(name);
  if (how == 1) UpCaseText(text);
  if (how == 2) {
    std::string upper = text;
    UpCaseText(upper);
    for (std::size_t i = 0; i < text.size(); i += 2) text[i] = upper[i];
  }
  return Cp1251ToUtf8(text);
}

std::string GeneratedReport(const GeneratedCase& c) {
  std::mt19937 random(c.seed);
  const std::vector<std::string> races(kRaces.begin(), kRaces.begin() + c.races);
  const auto race = [&] {
    // Now and then a name of no row.
    if (races.empty() || random() % 23 == 0) return std::string("Nobody");
    return Spelling(races[random() % races.size()], static_cast<int>(random() % 3));
  };
  std::vector<std::string> body;
  for (int i = 0; i < c.lines; ++i) {
    const bool fire_here = c.spread == Spread::kEverywhere ||
                           (c.spread == Spread::kFirstTenth && i < c.lines / 10) ||
                           (c.spread == Spread::kLastLines && i >= c.lines - 40);
    const unsigned kind = fire_here ? random() % 8 : 7;
    switch (kind) {
      case 0:
      case 1:
        body.push_back(Battle(race(), race()));
        break;
      case 2:
        body.push_back(Bombing(race(), race()));
        break;
      case 3:
        body.push_back(" " + race() + "\t" + race() + " colony WIPED out");
        break;
      case 4:  // a battle of no rows that may still be a bombing
        body.push_back(" " + race() + " " + race() + " fires on Nobody : WIPED");
        break;
      case 5:
        body.push_back("");
        break;
      default:
        body.push_back("  Planet " + std::to_string(random() % 1000) + " owner " + race() +
                       " industry 12.5 on standby");
    }
    if (c.long_line > 0 && i == c.lines / 2) {
      body.push_back(" " + race() + " Hawk-3 fires on " + race() + " Drone " +
                     std::string(c.long_line, 'x') + " : hit");
    }
  }
  ReportShape shape = RacesAndBody(races, body);
  shape.players = std::max(c.races, 2);  // a header of no players is no report header
  return ReportBytes(shape);
}

void PrintTo(const GeneratedCase& c, std::ostream* out) { *out << c.name; }

const GeneratedCase kCases[] = {
    {"SmallReport", 5, 30, Spread::kEverywhere, 0, true, 1},
    {"ManyLines", 10, 6000, Spread::kEverywhere, 0, true, 2},
    {"BombingSwitchOff", 10, 6000, Spread::kEverywhere, 0, false, 3},
    {"AllFireInTheFirstPart", 10, 6000, Spread::kFirstTenth, 0, true, 4},
    {"FireOnlyInTheLastLines", 8, 6000, Spread::kLastLines, 0, true, 5},
    {"LineLongerThanAPart", 10, 3000, Spread::kEverywhere, 600000, true, 6},
    {"OneRace", 1, 2000, Spread::kEverywhere, 0, false, 7},
    {"NoRaces", 0, 2000, Spread::kEverywhere, 0, true, 8},
};

// What a scan leaves: the matrix rows and the evidence, cell by cell.
struct Scanned {
  std::vector<std::string> rows;
  std::vector<std::string> evidence;
};

std::vector<std::string> Described(const FireEvidence& evidence) {
  std::vector<std::string> cells;
  for (const FireEvidence::Cell& cell : evidence.Cells()) {
    std::string text = std::to_string(cell.shooter) + ">" + std::to_string(cell.target) +
                       (cell.kind == FireKind::kBattle ? " battle" : " bombing") +
                       (cell.counted ? " counted " : " not counted ") + std::to_string(cell.lines) +
                       " lines:";
    for (std::int64_t i = 0; i < cell.lines && i < 3; ++i) {
      text += " " + std::to_string(cell.first[static_cast<std::size_t>(i)]);
    }
    cells.push_back(text);
  }
  return cells;
}

// The report loaded into fresh views with the bombing switch as given.
void Load(HeadlessWorkspace& views, const std::string& path, bool bombing) {
  views.SetSwitch(Workspace::Switch::kBombing, bombing);
  ASSERT_TRUE(LoadReport(views, path));
}

// The reference: ScanBattles on one thread, with or without evidence.
Scanned ScannedOnOneThread(const std::string& path, bool bombing, bool with_evidence) {
  HeadlessWorkspace views;
  Load(views, path, bombing);
  FireEvidence evidence;
  if (with_evidence) {
    ScanBattles(views, evidence);
  } else {
    ScanBattles(views);
  }
  return {Lines(views.TableView()), Described(evidence)};
}

Scanned ScannedInParts(const std::string& path, bool bombing, bool with_evidence, int parts) {
  HeadlessWorkspace views;
  Load(views, path, bombing);
  const ScannedFire fire =
      ScanInParts(views.ReportView(), views.TableView(), bombing, with_evidence, parts, nullptr);
  FireEvidence evidence;
  MarkScannedFire(views, fire, evidence);
  return {Lines(views.TableView()), Described(evidence)};
}

class ParallelScanAgreement : public testing::TestWithParam<GeneratedCase> {};

TEST_P(ParallelScanAgreement, PartsGiveTheMarksAndEvidenceOfOneThread) {
  const GeneratedCase& c = GetParam();
  ScratchFolder folder;
  const std::string path = folder.Put("report.rep", GeneratedReport(c));
  for (const bool with_evidence : {true, false}) {
    const Scanned reference = ScannedOnOneThread(path, c.bombing, with_evidence);
    // More parts than the small report has lines too: then a line a part.
    for (const int parts : {1, 2, 3, 7, 16, 64}) {
      const Scanned scanned = ScannedInParts(path, c.bombing, with_evidence, parts);
      EXPECT_EQ(scanned.rows, reference.rows) << parts << " parts, matrix";
      EXPECT_EQ(scanned.evidence, reference.evidence) << parts << " parts, evidence";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(GeneratedReports, ParallelScanAgreement, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<GeneratedCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(ParallelScanTest, ScanBattlesTakesThePartsWhenTheViewsMay) {
  const GeneratedCase c = {"Large", 10, 90000, Spread::kEverywhere, 0, true, 9};
  ScratchFolder folder;
  const std::string path = folder.Put("report.rep", GeneratedReport(c));
  const Scanned reference = ScannedOnOneThread(path, c.bombing, true);

  HeadlessWorkspace views;
  views.SetScanJobs(4);
  RunProgress progress;
  views.SetProgress(&progress);
  Load(views, path, c.bombing);
  ASSERT_GT(PartsWorthScanning(views.ReportView().Count(), views.TableView().Count(), 4), 1)
      << "the report is too small to be scanned in parts";
  FireEvidence evidence;
  ScanBattles(views, evidence);
  EXPECT_EQ(Lines(views.TableView()), reference.rows);
  EXPECT_EQ(Described(evidence), reference.evidence);
  EXPECT_EQ(views.GaugeValue(Workspace::Gauge::kLineScan), 100);
  EXPECT_FALSE(views.GaugeShown(Workspace::Gauge::kLineScan));
  EXPECT_GT(progress.bytes_scanned.load(), 90000u * 20) << "bytes scanned";
}

TEST(ParallelScanTest, ThreadsOnlyWhenTheyEarnTheirStart) {
  struct Case {
    const char* what;
    std::size_t lines, rows;
    int jobs;
    int parts;
  } const cases[] = {
      {"one job", 2000000, 120, 1, 1},
      {"a small report", 300, 120, 16, 1},
      {"a large report on 8 jobs", 2000000, 120, 8, 8},
      {"parts of some thousands of lines", 50000, 120, 8, 2},
      {"a roster too large for a part's record of marks", 2000000, 5000, 8, 1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PartsWorthScanning(c.lines, c.rows, c.jobs), c.parts) << c.what;
  }
}

}  // namespace
