// SPDX-License-Identifier: GPL-3.0-or-later

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/import/import.h"
#include "core/workspace/headless_workspace.h"
#include "lib/file_error.h"
#include "tests/support/log_query.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// More reports than the log is given in one transaction, so that the import records some
// groups before others are merged.
constexpr int kTurns = 40;
// With kTurns this makes 320 reports, in 40 groups of 8.
constexpr int kOwners = 8;

// kTurns turns of the game Orion, kOwners reports of other bytes a turn, in folder/backlog.
std::string WriteBacklog(const ScratchFolder& folder) {
  const std::vector<std::string> races = {"Alpha", "Bravo", "Cobra"};
  std::filesystem::create_directory(folder / "backlog");
  for (int turn = 1; turn <= kTurns; ++turn) {
    for (int owner = 0; owner < kOwners; ++owner) {
      ReportShape shape = RacesAndBody(races);
      shape.turn = turn;
      // Each owner gets one battle more than the one before, from 1 to 8, so the reports of a turn
      // differ in their bytes. The remainders keep the race indexes in range: k = 2 is Cobra
      // against Alpha.
      for (int k = 0; k <= owner; ++k)
        shape.body.push_back(Battle(races[k % 3], races[(k + 1) % 3]));
      folder.Put("backlog/t" + std::to_string(turn) + "_" + std::to_string(owner) + ".rep",
                 ReportBytes(shape));
    }
  }
  return folder / "backlog";
}

// Every call gets a new workspace, so what a second import knows of the first can come only from
// the files in app.
ImportSummary Import(const ScratchFolder& app, const std::string& backlog) {
  HeadlessWorkspace views;
  views.SetScanJobs(4);
  return ImportReports(views, app.Path(), {backlog});
}

// The turns of the summary's one game, written and unchanged.
std::pair<int, int> WrittenAndUnchanged(const ImportSummary& summary) {
  std::pair<int, int> counts;
  // This check does not stop the test; at(0) then throws on an empty list where [0] would be
  // undefined.
  EXPECT_EQ(summary.games.size(), 1u);
  for (const ImportedTurn& turn : summary.games.at(0).turns) {
    // The conditional yields one of the two counters itself, not a copy, so the increment lands in
    // the pair.
    ++(turn.written ? counts.first : counts.second);
  }
  return counts;
}

TEST(ImportWritesTest, EveryReportLoggedOnceTheLastTableInTheProgramFolderThenAllUnchanged) {
  ScratchFolder sources;
  ScratchFolder app;
  const std::string backlog = WriteBacklog(sources);
  const ImportSummary first = Import(app, backlog);
  EXPECT_EQ(WrittenAndUnchanged(first), std::make_pair(kTurns, 0));
  // Both numbers must be 320: a lost report would lower the two of them, and one logged twice
  // would raise the first above the second.
  EXPECT_EQ(
      QueryLog(app / "tumult1.sqlite", "SELECT count(*), count(DISTINCT sha256) FROM reports"),
      std::vector<std::string>{std::to_string(kTurns * kOwners) + "|" +
                               std::to_string(kTurns * kOwners)});
  EXPECT_EQ(Slurp(app / "tumult1.txt"), Slurp(first.games[0].turns.back().table))
      << "the last table is the last group's";
  EXPECT_NE(Slurp(app / "tumult1.ini").find("NumTurn=" + std::to_string(kTurns)),
            std::string::npos);
  // Same sources and same program folder, so this time all 40 turns must be found unchanged.
  EXPECT_EQ(WrittenAndUnchanged(Import(app, backlog)), std::make_pair(0, kTurns))
      << "every group recorded";
}

TEST(ImportWritesTest, ALogThatCannotBeWrittenLeavesNoTableToldUnchanged) {
  ScratchFolder sources;
  ScratchFolder app;
  const std::string backlog = WriteBacklog(sources);
  // SQLite cannot open a folder as its database. Unlike removed permissions, this also makes the
  // import fail for root.
  std::filesystem::create_directory(app / "tumult1.sqlite");
  EXPECT_THROW(Import(app, backlog), FileError);
  EXPECT_TRUE(std::filesystem::exists(app / "tumult1.txt"))
      << "the program folder as after the last table saved";
  // Clears the obstacle but keeps the tables the failed import left, so the retry starts from
  // them.
  std::filesystem::remove(app / "tumult1.sqlite");
  // If the failed import had left import records behind, these turns would be told unchanged and
  // their reports would never reach the log.
  EXPECT_EQ(WrittenAndUnchanged(Import(app, backlog)), std::make_pair(kTurns, 0))
      << "a table whose reports are not in the log is written again";
  EXPECT_EQ(QueryLog(app / "tumult1.sqlite", "SELECT count(*) FROM reports"),
            std::vector<std::string>{std::to_string(kTurns * kOwners)});
}

}  // namespace
