// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/merge_ahead.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/log/sha256.h"
#include "core/program_folder.h"
#include "core/run/runs.h"
#include "core/workspace/headless_workspace.h"
#include "lib/file_error.h"
#include "tests/support/log_query.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// The log's rows but the time each report was read, each row's columns joined by "|".
std::vector<std::string> LogRows(const std::string& path) {
  // Each query is ordered, since SQL promises no order without it and the logs of two runs are
  // compared row by row.
  return QueryLog(path,
                  "SELECT id, game, turn, owner, file_name, sha256 FROM reports ORDER BY id;"
                  "SELECT * FROM fire_events ORDER BY id;"
                  "SELECT * FROM evidence_lines ORDER BY event_id, line;");
}

// What a merge run leaves: its outcome, the document but its date line, the last report
// loaded, the header fields, the file gauge's steps and the battle log.
struct Merged {
  RunOutcome outcome;
  // Relative to the program folder, and empty when the run wrote no table. Runs use different
  // scratch folders, so full paths could not be compared.
  std::string table_path;
  std::vector<std::string> document, report, log;
  std::string game;
  int turn;
  std::vector<int> file_gauge;
};

// What the merge run that gave result left in views and in the program folder at app_folder.
Merged MergedAfter(const RunResult& result, HeadlessWorkspace& views,
                   const std::string& app_folder) {
  // The values follow the order of the fields in Merged; the lone empty braces are the log, which
  // is filled in below if the run left one.
  Merged merged{result.outcome,
                result.Written() ? result.table_path.substr(app_folder.size()) : "",
                Lines(views.TableView()),
                Lines(views.ReportView()),
                {},
                views.FieldText(Workspace::Field::kGame),
                views.Turn(),
                views.GaugeHistory(Workspace::Gauge::kFile)};
  // The first line holds the date and could differ between two equal runs. The check comes first
  // because erasing from an empty vector is undefined.
  if (!merged.document.empty()) merged.document.erase(merged.document.begin());
  // A run may leave no battle log; the log then stays empty, and a run that did write rows will
  // not compare equal to it.
  if (std::filesystem::exists(BattleLogPath(app_folder))) {
    merged.log = LogRows(BattleLogPath(app_folder));
  }
  return merged;
}

// A program folder whose merge folder holds files, and views set to merge it on jobs threads.
struct MergeFolderOf {
  // Both members are built before this body runs, so the folder is there to be filled and the
  // views to be set up.
  MergeFolderOf(const std::vector<std::pair<std::string, std::string>>& files, int jobs) {
    std::filesystem::create_directory(program / "JoinRep");
    for (const auto& [name, bytes] : files) program.Put("JoinRep/" + name, bytes);
    views.SetScanJobs(jobs);
    views.SetMergeFolder(program / "JoinRep/");
  }
  // Declared before views, so that it is destroyed after them: the folder outlives the workspace
  // that reads from it.
  ScratchFolder program;
  HeadlessWorkspace views{ReportHold::kMapped};
};

Merged MergeOf(const std::vector<std::pair<std::string, std::string>>& files, int jobs) {
  // Each merge starts from a new folder and new views, so no table, log or gauge step of an
  // earlier run gets into the comparison.
  MergeFolderOf setup(files, jobs);
  ScratchFolder& program = setup.program;
  HeadlessWorkspace& views = setup.views;
  views.SetSwitch(Workspace::Switch::kMerge, true);
  const RunResult result = ProcessChosenReports(views, program.Path());
  return MergedAfter(result, views, program.Path());
}

// All reports list the same four races, so the reports of a case differ in game, turn and body
// alone.
ReportShape Shape(const std::string& game, int turn, std::vector<std::string> body) {
  ReportShape shape = RacesAndBody({"Lyra", "Vega", "Deneb", "Орки"}, std::move(body));
  shape.game = game;
  shape.turn = turn;
  return shape;
}

std::string Report(const std::string& game, int turn, std::vector<std::string> body) {
  return ReportBytes(Shape(game, turn, std::move(body)));
}

// Many lines of fire, so that the first report is scanned in parts too.
std::vector<std::string> LongBody(const std::string& shooter, const std::string& target) {
  std::vector<std::string> body;
  for (int i = 0; i < 50000; ++i) {
    // Every fifth line is a battle, which makes 10000 battles among 40000 planet lines, spread
    // over the body rather than gathered in one place.
    body.push_back(i % 5 == 0 ? Battle(shooter, target) : "  Planet " + std::to_string(i));
  }
  // The one bombing is the very last line, so a scan that loses the end of the body shows. The
  // target is in capitals, unlike the race list.
  body.push_back(Bombing("Deneb", "ОРКИ"));
  return body;
}

struct MergeCase {
  const char* name;
  std::vector<std::pair<std::string, std::string>> files;
};

// GoogleTest finds this function by its argument type and prints the case by name; otherwise it
// would show the raw bytes of the object.
void PrintTo(const MergeCase& c, std::ostream* out) { *out << c.name; }

class MergeAheadAgreement : public testing::TestWithParam<MergeCase> {};

// The run on one thread is the reference, and the same files are then merged on more. 16 jobs are
// more than the files of any case, of which the longest has eight, so threads left without a file
// are tried too.
TEST_P(MergeAheadAgreement, SideBySideMergesAsOneThreadDoes) {
  const Merged reference = MergeOf(GetParam().files, 1);
  for (const int jobs : {2, 3, 16}) {
    const Merged merged = MergeOf(GetParam().files, jobs);
    // These are EXPECTs, so one difference does not hide the others, and each message tells which
    // part of the result differs at which number of jobs.
    EXPECT_EQ(merged.outcome, reference.outcome) << jobs << " jobs, outcome";
    EXPECT_EQ(merged.table_path, reference.table_path) << jobs << " jobs, table";
    EXPECT_EQ(merged.document, reference.document) << jobs << " jobs, document";
    EXPECT_EQ(merged.report, reference.report) << jobs << " jobs, report view";
    EXPECT_EQ(merged.game, reference.game) << jobs << " jobs, game field";
    EXPECT_EQ(merged.turn, reference.turn) << jobs << " jobs, turn field";
    EXPECT_EQ(merged.file_gauge, reference.file_gauge) << jobs << " jobs, file gauge";
    EXPECT_EQ(merged.log, reference.log) << jobs << " jobs, battle log";
  }
}

// In the first case, files of another turn, of the game name in small letters, without a report
// and without any bytes stand between reports of the same game and turn as a.rep. The last two
// cases leave little or nothing to merge ahead.
const MergeCase kMergeCases[] = {
    {"LaterFilesTakenOrPassedOver",
     {{"a.rep", Report("Orion", 4, {Battle("Vega", "Lyra")})},
      {"B.rep", Report("Orion", 4, {Battle("Lyra", "deneb"), Bombing("Vega", "Lyra")})},
      {"c.rep", Report("Orion", 3, {Battle("Deneb", "Vega")})},
      {"d.rep", Report("orion", 4, {Battle("Deneb", "Lyra")})},
      {"e.txt", "no report at all\r\n"},
      {"f.rep", Report("Orion", 4, {Battle("ОРКИ", "vega"), Battle("Nobody", "Vega")})},
      {"g.rep", ""},
      {"h.rep", Report("Orion", 4, {Bombing("Deneb", "Орки"), Battle("Vega", "Lyra")})}}},
    {"LargeReportsScannedInParts",
     {{"a.rep", Report("Orion", 4, LongBody("Vega", "Lyra"))},
      {"b.rep", Report("Orion", 4, LongBody("Lyra", "Орки"))},
      {"c.rep", Report("Orion", 4, LongBody("орки", "Deneb"))}}},
    {"EveryLaterFilePassedOver",
     {{"a.rep", Report("Orion", 4, {Battle("Vega", "Lyra")})},
      {"b.rep", Report("Orion", 5, {Battle("Lyra", "Deneb")})},
      {"c.txt", "notes\r\n"}}},
    {"FirstFileNoReport",
     {{"a.txt", "notes\r\n"}, {"b.rep", Report("Orion", 4, {Battle("Lyra", "Deneb")})}}},
    {"OneFile", {{"a.rep", Report("Orion", 4, {Battle("Vega", "Lyra")})}}},
};

// This covers the TEST_P further down as well, since GoogleTest joins tests and cases when the
// program starts, not at this line.
INSTANTIATE_TEST_SUITE_P(MergeFolders, MergeAheadAgreement, testing::ValuesIn(kMergeCases),
                         [](const testing::TestParamInfo<MergeCase>& info) {
                           // GoogleTest takes only letters, digits and underscores here, and each
                           // name once, so a case's name must keep to that.
                           return std::string(info.param.name);
                         });

// MergeOf's run through MergeReports, the list's files in its order, every other one given in
// memory by its bytes (named as the file, with its digest) and the rest by path.
Merged MergeOfEntries(const std::vector<std::pair<std::string, std::string>>& files, int jobs) {
  MergeFolderOf setup(files, jobs);
  ScratchFolder& program = setup.program;
  HeadlessWorkspace& views = setup.views;
  // The loop below takes its order from MergeNames, so the list has to be read from the folder
  // first.
  views.RereadMergeList();
  std::vector<MergeEntry> entries;
  for (const std::string& name : views.MergeNames()) {
    const std::string path = program / ("JoinRep/" + name);
    // The number of entries so far is the index of the next one: 0, 2 and 4 go by path, 1 and 3 by
    // their bytes. The first file of a list therefore always goes by path.
    if (entries.size() % 2 == 1) {
      const std::string bytes = Slurp(path);
      entries.push_back({path, bytes, name, Sha256Hex(bytes)});
    } else {
      entries.push_back({path, {}, {}, {}});
    }
  }
  const RunResult result = MergeReports(views, program.Path(), entries);
  return MergedAfter(result, views, program.Path());
}

TEST_P(MergeAheadAgreement, ReportsGivenInMemoryMergeAsTheirFilesDo) {
  const Merged reference = MergeOf(GetParam().files, 1);
  // One job is compared here too, because these runs go through MergeReports while the reference
  // goes through ProcessChosenReports.
  for (const int jobs : {1, 3}) {
    const Merged merged = MergeOfEntries(GetParam().files, jobs);
    EXPECT_EQ(merged.outcome, reference.outcome) << jobs << " jobs, outcome";
    EXPECT_EQ(merged.table_path, reference.table_path) << jobs << " jobs, table";
    EXPECT_EQ(merged.document, reference.document) << jobs << " jobs, document";
    EXPECT_EQ(merged.report, reference.report) << jobs << " jobs, report view";
    EXPECT_EQ(merged.file_gauge, reference.file_gauge) << jobs << " jobs, file gauge";
    EXPECT_EQ(merged.log, reference.log) << jobs << " jobs, battle log";
  }
}

// Workspace whose merge file doomed vanishes at the run's first yield, before any file is read.
class VanishingViews : public HeadlessWorkspace {
 public:
  using HeadlessWorkspace::HeadlessWorkspace;
  void Yield() override {
    HeadlessWorkspace::Yield();
    // Clearing the name makes this happen once; later yields find it empty and only do what the
    // base class does.
    if (!doomed.empty()) {
      std::filesystem::remove(doomed);
      doomed.clear();
    }
  }
  // Full path of the file to remove; empty when there is nothing to remove.
  std::string doomed;
};

TEST(MergeAheadTest, AFileErrorStopsTheRunAtThatFileAsOnOneThread) {
  std::vector<std::string> messages;
  for (const int jobs : {1, 4}) {
    ScratchFolder folder;
    VanishingViews views(ReportHold::kMapped);
    views.SetScanJobs(jobs);
    views.SetMergeFolder(folder.Path());
    folder.Put("a.rep", Report("Orion", 4, {Battle("Vega", "Lyra")}));
    folder.Put("b.rep", Report("Orion", 3, {}));
    // The file that vanishes is the third of four, so several threads have files on both sides of
    // it to work on, yet the run must still end with this file's error.
    views.doomed = folder.Put("c.rep", Report("Orion", 4, {}));
    folder.Put("d.rep", Report("Orion", 4, {}));
    views.SetSwitch(Workspace::Switch::kMerge, true);
    try {
      ProcessChosenReports(views, folder.Path());
      // Reached only when the run returned without throwing. The loop goes on, but the count of
      // messages after it will then fall short.
      ADD_FAILURE() << jobs << " jobs: no file error";
    } catch (const FileError& error) {
      std::string message = error.what();
      const std::size_t at = message.find(folder.Path());
      // The two rounds use different folders, so the path is replaced by a fixed word; the
      // messages could not be equal otherwise.
      if (at != std::string::npos) message.replace(at, folder.Path().size(), "<folder>/");
      messages.push_back(message);
    }
    // The error must leave neither a written table nor a workspace that still counts as busy.
    EXPECT_FALSE(std::filesystem::exists(folder / "tumult1.txt")) << jobs << " jobs";
    EXPECT_FALSE(views.Busy()) << jobs << " jobs";
  }
  // An ASSERT, because the next line reads both elements, and they exist only if both runs threw.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[1], messages[0]);
}

}  // namespace
