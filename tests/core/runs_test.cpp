// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/runs.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "core/log/sha256.h"
#include "core/workspace/headless_workspace.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "tests/support/log_query.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// A program folder with its merge folder, and views pointed at it as the window's start does.
struct Program {
  ScratchFolder folder;
  HeadlessWorkspace views;
  // Declared after folder because its initialiser reads folder, and members are initialised in the
  // order of declaration. The trailing slash lets a test name a merge file as MergeFolder() +
  // name.
  std::string merge_folder = folder / "JoinRep/";

  Program() {
    std::filesystem::create_directory(merge_folder);
    views.SetMergeFolder(merge_folder);
  }
  void PutMergeFile(const std::string& name, const std::string& bytes) const {
    folder.Put("JoinRep/" + name, bytes);
  }
  // The merge switch decides what ProcessChosenReports does: with it on, the run takes the files
  // of the merge folder; with it off, it asks the open dialog. Put the merge files in place before
  // calling this.
  RunResult Merge() {
    views.SetSwitch(Workspace::Switch::kMerge, true);
    return ProcessChosenReports(views, folder.Path());
  }
  bool Wrote(const std::string& name) const { return std::filesystem::exists(folder / name); }
};

ReportShape OfGameAndTurn(const std::string& game, int turn, std::vector<std::string> body) {
  ReportShape shape = RacesAndBody({"Lyra", "Vega", "Deneb"}, std::move(body));
  shape.game = game;
  shape.turn = turn;
  return shape;
}

TEST(RunsTest, ProcessReportWritesTheTable) {
  Program program;
  const std::string report =
      program.folder.Put("r.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Vega", "Lyra")})));
  const RunResult result = ProcessReport(program.views, program.folder.Path(), report);
  EXPECT_TRUE(result.Written());
  EXPECT_EQ(result.table_path, program.folder / "Orion/t4(Orion).txt");
  // Vega is race 3 and Lyra race 2, so the fire of Vega on Lyra puts the W in the second column of
  // Vega's row.
  EXPECT_EQ(program.views.TableView().Get(11), "  3 Vega  - W -");
  EXPECT_FALSE(program.views.Busy());
}

TEST(RunsTest, NoReportClearsTheHeaderAndWritesNothing) {
  Program program;
  // Game, turn and table are filled beforehand so that the checks below see them being cleared,
  // not merely never set. A turn of -1 means that no turn is known.
  program.views.SetFieldText(Workspace::Field::kGame, "Earlier");
  program.views.SetTurn(9);
  program.views.TableView().Append("earlier table");
  const std::string notes = program.folder.Put("notes.txt", "no report\r\n");
  const RunResult result = ProcessReport(program.views, program.folder.Path(), notes);
  EXPECT_EQ(result.outcome, RunOutcome::kNotAReport);
  EXPECT_EQ(result.subject, notes);
  EXPECT_EQ(program.views.FieldText(Workspace::Field::kGame), "");
  EXPECT_EQ(program.views.Turn(), -1);
  EXPECT_EQ(program.views.TableView().Count(), 0u);
  EXPECT_FALSE(program.Wrote("tumult1.txt"));
  EXPECT_FALSE(program.Wrote("tumult1.ini"));
}

TEST(RunsTest, FileErrorPutsTheWindowBackAtRest) {
  Program program;
  // missing.rep is never created, so the run fails on reading it. The error must reach the caller,
  // and the busy state must still be undone on the way out, or the window would stay locked after
  // a failed run.
  EXPECT_THROW(ProcessReport(program.views, program.folder.Path(), program.folder / "missing.rep"),
               FileError);
  EXPECT_FALSE(program.views.Busy());
  EXPECT_TRUE(program.views.TableViewShown());
}

// Workspace whose file doomed vanishes while the merge yields before loading entry 2.
class VanishingViews : public HeadlessWorkspace {
 public:
  void Yield() override {
    HeadlessWorkspace::Yield();
    // Entries count from 0, so 1 is the second file. Clearing doomed makes the removal happen
    // once, however many yields follow while that entry is selected.
    if (SelectedMergeEntry() == 1 && !doomed.empty()) {
      std::filesystem::remove(doomed);
      doomed.clear();
    }
  }
  std::string doomed;
};

TEST(RunsTest, FileErrorInAMergePutsTheWindowBackAtRest) {
  ScratchFolder folder;
  VanishingViews views;
  views.SetMergeFolder(folder.Path());
  folder.Put("a.rep", ReportBytes(OfGameAndTurn("Orion", 4, {})));
  // The name b.rep puts this file second in the list, after a.rep has been loaded as the first.
  // The merge is then well under way when the file goes missing, with its gauges and busy state to
  // be put back. A listed file that cannot be read ends the merge with an error; it is not passed
  // over like a file that holds no report.
  views.doomed = folder.Put("b.rep", ReportBytes(OfGameAndTurn("Orion", 4, {})));
  views.SetSwitch(Workspace::Switch::kMerge, true);
  EXPECT_THROW(ProcessChosenReports(views, folder.Path()), FileError);
  EXPECT_FALSE(views.Busy());
  EXPECT_TRUE(views.TableViewShown());
  EXPECT_FALSE(views.GaugeShown(Workspace::Gauge::kLineScan));
  EXPECT_FALSE(views.GaugeShown(Workspace::Gauge::kFile));
}

// Workspace that put a FIFO in the place of a listed file once the merge has listed it.
class FifoSwapViews : public HeadlessWorkspace {
 public:
  using HeadlessWorkspace::HeadlessWorkspace;
  void Yield() override {
    HeadlessWorkspace::Yield();
    if (SelectedMergeEntry() == 1 && !swapped.empty()) {
      std::filesystem::remove(swapped);
      ::mkfifo(swapped.c_str(), 0600);
      // The path is kept in fifo before swapped is cleared, because the test needs it for the
      // expected message while the empty swapped marks the exchange as done.
      fifo = swapped;
      swapped.clear();
    }
  }
  std::string swapped, fifo;
};

TEST(RunsTest, MergeRefusesAListedFileThatBecameAFifo) {
  // Copying and mapping a file are two ways of reading it, and both must refuse the FIFO. Opening
  // a FIFO for reading normally blocks until a writer comes, and none comes here, so a merge that
  // simply opened it would hang.
  for (const auto files : {ReportHold::kCopy, ReportHold::kMapped}) {
    ScratchFolder folder;
    FifoSwapViews views(files);
    views.SetMergeFolder(folder.Path());
    folder.Put("a.rep", ReportBytes(OfGameAndTurn("Orion", 4, {})));
    views.swapped = folder.Put("b.rep", ReportBytes(OfGameAndTurn("Orion", 4, {})));
    views.SetSwitch(Workspace::Switch::kMerge, true);
    // The message is checked as well as the type, hence try and catch in place of EXPECT_THROW.
    // ADD_FAILURE reports the case in which nothing is thrown.
    try {
      ProcessChosenReports(views, folder.Path());
      ADD_FAILURE() << "no error";
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to read " + views.fifo + ": not a regular file");
    }
    EXPECT_FALSE(views.Busy());
  }
}

// Workspace that note whether the busy cursor is up while the run yields.
class WatchedViews : public HeadlessWorkspace {
 public:
  void Yield() override {
    HeadlessWorkspace::Yield();
    // Yields outside the busy state are not counted, so a count above 0 shows that the run yielded
    // with the busy cursor up.
    if (Busy()) ++busy_yields_;
  }
  long long busy_yields_ = 0;
};

TEST(RunsTest, SingleReportFromTheOpenDialog) {
  ScratchFolder folder;
  WatchedViews views;
  views.SetMergeFolder(folder.Path());
  // Filter 4 is chosen so that the check for filter 1 shows the run setting it back before the
  // dialog is used.
  views.SelectFilter(4);
  views.SetDialogAnswer(folder.Put("r.rep", ReportBytes(OfGameAndTurn("Orion", 4, {}))));
  const RunResult result = ProcessChosenReports(views, folder.Path());
  EXPECT_TRUE(result.Written());
  EXPECT_EQ(views.SelectedFilter(), 1);
  EXPECT_GT(views.busy_yields_, 0);
  EXPECT_FALSE(views.Busy());

  // The answer given to the dialog served the first run, so this second call finds none and counts
  // as cancelled. The table of the first run must survive it.
  EXPECT_EQ(ProcessChosenReports(views, folder.Path()).outcome, RunOutcome::kCancelled)
      << "a cancelled dialog";
  EXPECT_TRUE(std::filesystem::exists(result.table_path));
}

TEST(RunsTest, MergeOfThreeFilesMovesTheFileGauge) {
  Program program;
  program.PutMergeFile("a.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Vega", "Lyra")})));
  program.PutMergeFile("B.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Lyra", "Deneb")})));
  program.PutMergeFile("c.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Bombing("Deneb", "Vega")})));
  const RunResult result = program.Merge();
  ASSERT_TRUE(result.Written());
  // Each of three files adds a third, in whole percent rounded down: 100/3 gives 33, 200/3 gives
  // 66 and 300/3 gives 100. The 100 is recorded twice.
  EXPECT_EQ(program.views.GaugeHistory(Workspace::Gauge::kFile),
            (std::vector<int>{0, 33, 66, 100, 100}));
  EXPECT_FALSE(program.views.GaugeShown(Workspace::Gauge::kFile));
  // Each file adds one mark, in the row of the attacker and the column of its target. The bombing
  // of Vega by Deneb marks row 1, column 3; Lyra on Deneb marks row 2, column 1; Vega on Lyra
  // marks row 3, column 2. The race attacked gets no mark in its own row.
  const std::vector<std::string> document = Lines(program.views.TableView());
  EXPECT_EQ(document[9], "  1 Deneb - - W");
  EXPECT_EQ(document[10], "  2 Lyra  W - -");
  EXPECT_EQ(document[11], "  3 Vega  - W -");
  EXPECT_EQ(program.views.SelectedMergeEntry(), 2);
  EXPECT_FALSE(program.views.Busy());
}

TEST(RunsTest, MergeSkipsFilesOfAnotherTurnOrGame) {
  struct Case {
    const char* name;
    ReportShape second;
    std::string why;  // the second file passed over
  };
  // The first file merged fixes the game and turn, and later files must match both exactly. The
  // game name is compared with its case, so ORION is another game than Orion.
  const Case cases[] = {
      {"another turn", OfGameAndTurn("Orion", 5, {Battle("Lyra", "Deneb")}),
       "game Orion turn 5, not Orion turn 4"},
      {"the game name in another case", OfGameAndTurn("ORION", 4, {Battle("Lyra", "Deneb")}),
       "game ORION turn 4, not Orion turn 4"},
      {"another game", OfGameAndTurn("Lyrae", 4, {Battle("Lyra", "Deneb")}),
       "game Lyrae turn 4, not Orion turn 4"},
  };
  for (const Case& c : cases) {
    Program program;
    program.PutMergeFile("1.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Vega", "Lyra")})));
    program.PutMergeFile("2.rep", ReportBytes(c.second));
    // A good file after the refused one shows that the merge goes on: Deneb on Vega must still
    // mark row 1, column 3.
    program.PutMergeFile("3.rep",
                         ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Deneb", "Vega")})));
    program.PutMergeFile("4.txt", "no report");
    const RunResult result = program.Merge();
    ASSERT_TRUE(result.Written()) << c.name;
    const std::string folder = program.views.MergeFolder();
    // Files passed over are listed in the order of the merge, each with its own reason, and they
    // do not keep the table from being written.
    ASSERT_EQ(result.passed_over.size(), 2u) << c.name;
    EXPECT_EQ(result.passed_over[0].path, folder + "2.rep") << c.name;
    EXPECT_EQ(result.passed_over[0].reason, c.why) << c.name;
    EXPECT_EQ(result.passed_over[1].path, folder + "4.txt") << c.name;
    EXPECT_EQ(result.passed_over[1].reason, "no turn report") << c.name;
    const std::vector<std::string> document = Lines(program.views.TableView());
    EXPECT_EQ(document[9], "  1 Deneb - - W") << c.name;
    // Had 2.rep been merged, Lyra's fire on Deneb would have put a W in the first column here.
    EXPECT_EQ(document[10], "  2 Lyra  - - -") << c.name << ": file 2 left out";
    EXPECT_EQ(document[11], "  3 Vega  - W -") << c.name;
    EXPECT_EQ(Lines(program.views.ReportView()), std::vector<std::string>{"no report"})
        << "the report view holds the last file loaded";
  }
}

TEST(RunsTest, MergeWhoseFirstFileIsNoReportWritesNothing) {
  Program program;
  // The leading 0 sorts this file ahead of the two reports. As the first file is the one that
  // gives the merge its game and turn, the merge has nothing to go by without it and ends with an
  // outcome of its own, even though good reports follow.
  program.PutMergeFile("0-notes.txt", "no report");
  program.PutMergeFile("a.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Vega", "Lyra")})));
  program.PutMergeFile("b.rep", ReportBytes(OfGameAndTurn("Orion", 4, {})));
  const RunResult result = program.Merge();
  EXPECT_EQ(result.outcome, RunOutcome::kFirstMergeFileNoReport);
  EXPECT_EQ(result.subject, program.views.MergeFolder() + "0-notes.txt");
  ASSERT_EQ(result.passed_over.size(), 1u) << "the later files are not read";
  EXPECT_EQ(result.passed_over[0].path, result.subject);
  EXPECT_EQ(result.passed_over[0].reason, "no turn report");
  // The gauge and the selection still pass over all three entries, ending at index 2, though the
  // run is already decided at the first.
  EXPECT_EQ(program.views.GaugeHistory(Workspace::Gauge::kFile),
            (std::vector<int>{0, 33, 66, 100, 100}));
  EXPECT_EQ(program.views.SelectedMergeEntry(), 2);
  EXPECT_EQ(program.views.TableView().Count(), 0u);
  EXPECT_EQ(Lines(program.views.ReportView()), std::vector<std::string>{"no report"})
      << "later files are not even loaded";
  EXPECT_FALSE(program.Wrote("tumult1.txt"));
}

TEST(RunsTest, MergeFolderAndMask) {
  Program empty;
  empty.views.SetMergeMask("*.rep");
  const RunResult none = empty.Merge();
  // An empty list is an outcome of its own, and the result carries the folder and the mask that
  // found nothing. The file gauge is never moved, so its history stays empty.
  EXPECT_EQ(none.outcome, RunOutcome::kEmptyMergeFolder);
  EXPECT_EQ(none.subject, empty.views.MergeFolder());
  EXPECT_EQ(none.merge_mask, "*.rep");
  EXPECT_TRUE(empty.views.GaugeHistory(Workspace::Gauge::kFile).empty());

  Program masked;
  masked.PutMergeFile("a.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Vega", "Lyra")})));
  masked.PutMergeFile("b.txt", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Lyra", "Vega")})));
  // The mask is in capitals and the file name is not: matching disregards case, unlike the
  // comparison of game names.
  masked.views.SetMergeMask("*.REP");
  ASSERT_TRUE(masked.Merge().Written());
  EXPECT_EQ(masked.views.MergeNames(), std::vector<std::string>{"a.rep"});
  // b.txt holds a valid report of the same game and turn, so the mask alone keeps it out. Merged,
  // it would have marked Lyra's row in column 3, for Vega.
  EXPECT_EQ(masked.views.TableView().Get(10), "  2 Lyra  - - -");
}

TEST(RunsTest, BatchRunCopiesTheTableAndLocksTheWindow) {
  Program program;
  const std::string report =
      program.folder.Put("r.rep", ReportBytes(OfGameAndTurn("Orion", 4, {Battle("Vega", "Lyra")})));
  // Neither new nor deeper exists yet, so the run has to create two levels of folders before it
  // can copy the table.
  const std::string out = program.folder / "new/deeper/out.txt";
  const RunResult result =
      ProcessCommandLineReport(program.views, program.folder.Path(), {report, out});
  ASSERT_TRUE(result.Written());
  EXPECT_EQ(Slurp(out), Slurp(result.table_path)) << "OUT's folders are created";
  // A batch run leaves the merge switch off and disabled, and the process and compare buttons
  // disabled, so no second run can be started from the window.
  EXPECT_FALSE(program.views.SwitchOn(Workspace::Switch::kMerge));
  EXPECT_FALSE(program.views.MergeSwitchEnabled());
  EXPECT_FALSE(program.views.ButtonEnabled(Workspace::Button::kProcess));
  EXPECT_FALSE(program.views.ButtonEnabled(Workspace::Button::kCompare));
}

TEST(RunsTest, BatchRunOnNoReportWritesAnEmptyOut) {
  Program program;
  const std::string empty = program.folder.Put("empty.rep", "");
  const std::string out = program.folder / "out.txt";
  // OUT already has content, so the checks show it being emptied. If it were left alone, a caller
  // could take the earlier copy for the table of this report.
  program.folder.Put("out.txt", "earlier copy");
  EXPECT_FALSE(
      ProcessCommandLineReport(program.views, program.folder.Path(), {empty, out}).Written());
  EXPECT_TRUE(std::filesystem::exists(out));
  EXPECT_EQ(Slurp(out), "");
  EXPECT_FALSE(program.Wrote("tumult1.txt"));
  EXPECT_FALSE(program.Wrote("tumult1.ini"));
}

TEST(RunsTest, BatchRunOutBehindADoubledSlashFails) {
  Program program;
  const std::string report =
      program.folder.Put("r.rep", ReportBytes(OfGameAndTurn("Orion", 4, {})));
  // The empty name between the two slashes is not skipped: the run creates a, fails there with a
  // FileError and never gets to b. The report itself is valid, so the error comes from OUT alone.
  const std::string out = program.folder / "a//b/out.txt";
  EXPECT_THROW(ProcessCommandLineReport(program.views, program.folder.Path(), {report, out}),
               FileError);
  EXPECT_TRUE(std::filesystem::is_directory(program.folder / "a")) << "the folders above are made";
  EXPECT_FALSE(std::filesystem::exists(program.folder / "a/b"));
}

}  // namespace

namespace {

// Workspace holding reports mapped, whose first yield after a report is loaded cuts its file short,
// as another program shrinking it midway through the run would.
class ShrinkingViews : public HeadlessWorkspace {
 public:
  explicit ShrinkingViews(std::string path, std::uintmax_t size)
      : HeadlessWorkspace(ReportHold::kMapped), path_(std::move(path)), size_(size) {}
  void Yield() override {
    // The view is empty until the report is loaded, so the cut always falls on a file that is
    // already mapped. The flag limits it to one cut per workspace.
    if (!shrunk_ && !ReportView().Empty()) {
      std::filesystem::resize_file(path_, size_);
      shrunk_ = true;
    }
    HeadlessWorkspace::Yield();
  }

 private:
  std::string path_;
  std::uintmax_t size_;
  bool shrunk_ = false;
};

TEST(RunsTest, ARunTellsWhetherItsMappedReportWasCutShort) {
  ScratchFolder folder;
  // Two fillers make the report longer than 16384 bytes, so cutting it to 8192 takes away more
  // than 8192 bytes, the last battle among them. With pages of 4096 bytes that leaves whole mapped
  // pages beyond the end of the file, where reading fails; within the last page kept it would
  // merely give zeros.
  const std::string filler(8192, 'x');
  const std::string bytes = ReportBytes(RacesAndBody(
      {"Lyra", "Vega"}, {Battle("Lyra", "Vega"), filler, filler, Battle("Vega", "Lyra")}));
  const std::string path = folder.Put("r.rep", bytes);

  ShrinkingViews shrinking(path, filler.size());
  const RunResult cut = ProcessReport(shrinking, folder.Path(), path);
  // Losing the end of the report does not fail the run: the table is still written, and
  // report_cut_short tells the caller that it may lack something.
  EXPECT_TRUE(cut.Written());
  EXPECT_TRUE(cut.report_cut_short);

  // The file is put back at full length. The second workspace then resizes it to the size it
  // already has, so the run takes the same path and loses nothing.
  folder.Put("r.rep", bytes);
  ShrinkingViews intact(path, bytes.size());
  const RunResult whole = ProcessReport(intact, folder.Path(), path);
  EXPECT_TRUE(whole.Written());
  EXPECT_FALSE(whole.report_cut_short) << "an earlier run's loss is not this run's";
}

}  // namespace

namespace {

// Workspace that replaces the report at path by rename (another report in its place) as soon as
// a run has loaded it into the report view, before the run asks for its digest.
class RenamingViews : public HeadlessWorkspace {
 public:
  using HeadlessWorkspace::HeadlessWorkspace;
  void Yield() override {
    HeadlessWorkspace::Yield();
    // An empty path means that the exchange is done or was never asked for. An empty view means
    // that the report is not loaded yet, and replacing it then would only give the run another
    // file to scan.
    if (path.empty() || ReportView().Empty()) return;
    // Writing beside the report and renaming puts the new file in place in one step. The old file
    // is not altered, so a mapping of it still shows the old bytes, while anyone who opens the
    // path again gets the replacement.
    WriteFileWhole(path + ".new", replacement);
    std::filesystem::rename(path + ".new", path);
    path.clear();
  }
  std::string path, replacement;
};

// A report of Orion turn 12 in which shooter fires on target, padded with quiet lines to at
// least padding bytes.
std::string FiringReport(const std::string& shooter, const std::string& target,
                         std::size_t padding) {
  // The padding follows the battle and adds no event. Whole lines are added, so the result may
  // pass the size asked for by part of a line, and a padding of 0 leaves the report as it is.
  std::string bytes =
      ReportBytes(RacesAndBody({"Vega", "Lyra", "Deneb", "Altair"}, {Battle(shooter, target)}));
  while (bytes.size() < padding) bytes += " quiet sector, nothing to report\r\n";
  return bytes;
}

TEST(RunsTest, TheLoggedDigestIsOfTheBytesScannedWhenTheFileIsReplacedMeanwhile) {
  const struct {
    const char* what;
    ReportHold hold;
    std::size_t padding;
    bool merge;
  } cases[] = {
      {"a small report copied", ReportHold::kCopy, 0, false},
      {"a small report mapped", ReportHold::kMapped, 0, false},
      {"a report of 2 MiB copied", ReportHold::kCopy, std::size_t{2} << 20, false},
      {"a report of 2 MiB mapped", ReportHold::kMapped, std::size_t{2} << 20, false},
      {"a merge's first file, copied", ReportHold::kCopy, 0, true},
      {"a merge's first file, mapped", ReportHold::kMapped, std::size_t{2} << 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    RenamingViews views(c.hold);
    const std::string scanned = FiringReport("Vega", "Lyra", c.padding);
    // The replacement has the same races and turn but another shooter and target, so both the
    // logged fire and the digest would give away a run that read the path a second time.
    views.replacement = FiringReport("Deneb", "Altair", c.padding);
    if (c.merge) {
      std::filesystem::create_directory(folder / "JoinRep");
      views.SetMergeFolder(folder / "JoinRep/");
      views.path = folder.Put("JoinRep/a.rep", scanned);
      views.SetSwitch(Workspace::Switch::kMerge, true);
      ASSERT_EQ(ProcessChosenReports(views, folder.Path()).outcome, RunOutcome::kWritten);
    } else {
      views.path = folder.Put("report.rep", scanned);
      ASSERT_EQ(ProcessReport(views, folder.Path(), views.path).outcome, RunOutcome::kWritten);
    }
    // If no yield had fallen after loading, the file would never have been replaced and the checks
    // below would pass without proving anything.
    ASSERT_TRUE(views.path.empty()) << "replaced during the run";
    const std::string log = folder / "tumult1.sqlite";
    EXPECT_EQ(QueryLog(log, "SELECT shooter || ' on ' || target FROM fire_events"),
              std::vector<std::string>{"Vega on Lyra"})
        << "the fire of the bytes scanned";
    EXPECT_EQ(QueryLog(log, "SELECT sha256 FROM reports"),
              std::vector<std::string>{Sha256Hex(scanned)})
        << "their digest, not the replacement's " << Sha256Hex(views.replacement);
  }
}

// A report of Orion turn 4 in which each of races races fires on every other.
std::string AllAtWarReport(int races) {
  std::vector<std::string> names, body;
  // Every ordered pair of different races gives one battle, n * (n - 1) in all: 6 for 3 races,
  // 4032 for 64.
  for (int r = 1; r <= races; ++r) names.push_back("Race" + std::to_string(r));
  for (const std::string& shooter : names)
    for (const std::string& target : names)
      if (shooter != target) body.push_back(Battle(shooter, target));
  // The names are moved away here, so the loops that read them have to come first.
  ReportShape shape = RacesAndBody(std::move(names), std::move(body));
  shape.game = "Orion";
  shape.turn = 4;
  return ReportBytes(shape);
}

// Workspace that counts its yields once the run's table is saved, when the record of the battle
// log is all that is left of the run. At the first it waits until the log holds the report: it
// can only come to hold it meanwhile if the record is made on another thread.
class RecordWatchingViews : public HeadlessWorkspace {
 public:
  void Yield() override {
    HeadlessWorkspace::Yield();
    // While table is unset, or the table file is not there yet, yields belong to an earlier run or
    // to the scan and are not counted.
    if (table.empty() || !std::filesystem::exists(table)) return;
    // Later yields return at once; the first has already settled whether the record came in
    // meanwhile.
    if (++yields_after_save > 1) return;
    // A guard against a record that never comes, not a measure of its speed.
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    // The run stands still inside this yield. A record due on the same thread could not start
    // until it returned, so the loop would run into its time limit and leave recorded_meanwhile
    // false.
    while (!(recorded_meanwhile = RecordedYet()) && std::chrono::steady_clock::now() < give_up)
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  bool Recorded() const {
    return QueryLog(log, "SELECT COUNT(*) FROM reports WHERE turn = 4") ==
           std::vector<std::string>{"1"};
  }
  // Recorded() while the record may be at work: a log locked for a moment (as its write-ahead
  // file is copied back) is not recorded yet.
  bool RecordedYet() const {
    // Every failure, be it of opening, preparing or stepping, leaves recorded false, which the
    // caller takes as a reason to ask again. Reading only, the watch cannot create the log itself.
    // SQLite may hand out a handle even when opening fails, so it is closed on both paths; closing
    // or finalizing null does nothing.
    sqlite3* db = nullptr;
    bool recorded = false;
    if (sqlite3_open_v2(log.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
      sqlite3_stmt* count = nullptr;
      if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM reports WHERE turn = 4", -1, &count,
                             nullptr) == SQLITE_OK &&
          sqlite3_step(count) == SQLITE_ROW)
        recorded = sqlite3_column_int(count, 0) == 1;
      sqlite3_finalize(count);
    }
    sqlite3_close(db);
    return recorded;
  }
  std::string table, log;
  long long yields_after_save = 0;
  bool recorded_meanwhile = false;
};

TEST(RunsTest, ALargeRecordIsMadeWhileTheRunYields) {
  const struct {
    const char* what;
    int races;
    bool merge;
    int scan_jobs;
    bool on_a_thread;
  } cases[] = {
      {"a short record is made in place", 3, false, 1, false},
      {"4,032 events, each with its line", 64, false, 1, true},
      {"a merge of them", 64, true, 1, true},
      {"the command line's views, whose yields do nothing", 64, false, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder folder;
    RecordWatchingViews views;
    views.SetScanJobs(c.scan_jobs);
    views.log = folder / "tumult1.sqlite";
    // A log that holds its tables already, for the watch to read while the record is made.
    const std::string earlier =
        folder.Put("earlier.rep", ReportBytes(OfGameAndTurn("Orion", 3, {Battle("Vega", "Lyra")})));
    ASSERT_EQ(ProcessReport(views, folder.Path(), earlier).log_failed, "");
    // Set after the earlier run, so that its yields are not counted.
    views.table = folder / "Orion/t4(Orion).txt";
    const std::string bytes = AllAtWarReport(c.races);
    RunResult result;
    if (c.merge) {
      std::filesystem::create_directory(folder / "JoinRep");
      views.SetMergeFolder(folder / "JoinRep/");
      folder.Put("JoinRep/a.rep", bytes);
      views.SetSwitch(Workspace::Switch::kMerge, true);
      result = ProcessChosenReports(views, folder.Path());
    } else {
      result = ProcessReport(views, folder.Path(), folder.Put("r.rep", bytes));
    }
    ASSERT_EQ(result.outcome, RunOutcome::kWritten);
    EXPECT_EQ(result.log_failed, "");
    EXPECT_TRUE(views.Recorded()) << "recorded by the end of the run";
    const std::size_t events = static_cast<std::size_t>(c.races * (c.races - 1));
    // The join keeps to turn 4, since the log also holds the one event of the earlier turn 3
    // report.
    EXPECT_EQ(QueryLog(views.log,
                       "SELECT COUNT(*) FROM fire_events e JOIN reports r ON "
                       "r.id = e.report_id WHERE r.turn = 4"),
              std::vector<std::string>{std::to_string(events)});
    if (c.on_a_thread) {
      EXPECT_GE(views.yields_after_save, 1) << "the run yields while it waits for the record";
      EXPECT_TRUE(views.recorded_meanwhile) << "the record is made while the run yields";
    } else {
      EXPECT_EQ(views.yields_after_save, 0) << "no thread, no wait";
    }
  }
}

TEST(RunsTest, ALargeRecordThatFailsSaysSoAndLeavesTheTable) {
  Program program;
  const std::string log = program.folder / "tumult1.sqlite";
  // A folder in the place of the log cannot be opened as a database, so recording fails while the
  // table, which has a path of its own, can still be written.
  std::filesystem::create_directory(log);
  const std::string report = program.folder.Put("r.rep", AllAtWarReport(64));
  const RunResult result = ProcessReport(program.views, program.folder.Path(), report);
  // A log that fails is told in log_failed and not thrown, and the outcome stays written, as the
  // table is saved before the record is made.
  EXPECT_TRUE(result.Written());
  EXPECT_TRUE(program.Wrote("Orion/t4(Orion).txt"));
  const std::string prefix = "Unable to write to " + log + ": ";
  // The reason after the prefix comes from elsewhere and may vary, so the test asks only that
  // there is one.
  EXPECT_EQ(result.log_failed.substr(0, prefix.size()), prefix) << result.log_failed;
  EXPECT_GT(result.log_failed.size(), prefix.size()) << "no reason given";
}

}  // namespace
