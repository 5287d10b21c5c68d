#include "app/cli/commands.h"
#include "app/cli/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

const std::string kSamples = TUMULT_SAMPLES "/";

// What one in-process run of a command gave: its status and what it printed.
struct Ran {
  int status;
  std::string out, err;
};

template <typename Run>
Ran Capture(Run run) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = run();
  std::string out = testing::internal::GetCapturedStdout();
  return {status, out, testing::internal::GetCapturedStderr()};
}

class CommandsTest : public testing::Test {
 protected:
  CliOptions Options() const {
    CliOptions options;
    options.app_folder = home_.Path();
    return options;
  }
  Ran Cli(std::vector<std::string> args) const {
    args.insert(args.begin(), {"--app-dir", home_.Path()});
    return Capture([&] { return RunCli(args); });
  }

  ScratchFolder home_;
};

TEST_F(CommandsTest, TableSavesTheTableAndPrintsItsPath) {
  const Ran ran =
      Capture([&] { return RunTableCommand(Options(), {kSamples + "nebula_t12.rep"}); });
  const std::string table = home_ / "Nebula/t12(Nebula).txt";
  EXPECT_EQ(ran.status, kExitWritten) << ran.err;
  EXPECT_EQ(ran.out, table + "\n");
  EXPECT_FALSE(Slurp(table).empty());
  EXPECT_EQ(Slurp(table), Slurp(home_ / "tumult1.txt")) << "the last table";
}

TEST_F(CommandsTest, TableOfNoReportWritesNothingAndSaysWhy) {
  const std::string notes = home_.Put("notes.txt", "Just some notes\r\n");
  const Ran ran = Capture([&] { return RunTableCommand(Options(), {notes}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err, "tumult1-cli: " + notes + " is no turn report: no war table written\n");
  EXPECT_EQ(ran.out, "");
  EXPECT_FALSE(std::filesystem::exists(home_ / "tumult1.txt"));
}

TEST_F(CommandsTest, MergeOfAnEmptyFolderSaysWhatItLookedFor) {
  const Ran ran = Capture([&] { return RunMergeCommand(Options(), {}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err, "tumult1-cli: " + home_.Path() +
                         "JoinRep/ holds no file matching *.*: no war table written\n");
}

TEST_F(CommandsTest, MergeOfAFolderWhoseFirstFileIsNoReportNamesIt) {
  std::filesystem::create_directory(home_ / "in");
  home_.Put("in/a.txt", "no report\r\n");
  std::filesystem::copy_file(kSamples + "merge/borea.rep", home_ / "in/b.rep");
  const Ran ran = Capture([&] { return RunMergeCommand(Options(), {home_ / "in"}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err,
            "tumult1-cli: a.txt, the first file, is no turn report: no war table written\n");
}

TEST_F(CommandsTest, MergeSavesOneTableOfTheFolder) {
  const Ran ran = Capture([&] { return RunMergeCommand(Options(), {kSamples + "merge"}); });
  EXPECT_EQ(ran.status, kExitWritten) << ran.err;
  EXPECT_EQ(ran.out, home_ / "Cygnus/t5(Cygnus).txt\n");
}

TEST_F(CommandsTest, DiffSavesTheDifferenceOfTwoTurns) {
  for (const char* turn : {"draco_t7.rep", "draco_t8.rep"}) {
    ASSERT_EQ(
        Capture([&] { return RunTableCommand(Options(), {kSamples + "turns/" + turn}); }).status,
        kExitWritten);
  }
  const Ran ran =
      Capture([&] { return RunDiffCommand(Options(), {home_ / "Draco/t8(Draco).txt"}); });
  EXPECT_EQ(ran.status, kExitWritten) << ran.err;
  EXPECT_EQ(ran.out, home_ / "Draco/t7_8(Draco).txt\n");
}

TEST_F(CommandsTest, DiffWithoutAnEarlierTableTellsTheFailure) {
  ASSERT_EQ(
      Capture([&] { return RunTableCommand(Options(), {kSamples + "turns/draco_t8.rep"}); }).status,
      kExitWritten);
  const Ran ran =
      Capture([&] { return RunDiffCommand(Options(), {home_ / "Draco/t8(Draco).txt"}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err,
            "tumult1-cli: Error!  Что-то было НЕ очень-то и хорошо  :)\n"
            "tumult1-cli: no war table of turn 7 of game Draco in " +
                home_ / "Draco/" + " (tried t8(Draco).txt)\n");
  EXPECT_EQ(ran.out, "");
}

TEST_F(CommandsTest, DiffOfAFileThatIsNoTableSaysSoBelowTheFailure) {
  const std::string notes = home_.Put("notes.txt", "Just some notes\r\n");
  const Ran ran = Capture([&] { return RunDiffCommand(Options(), {notes}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err,
            "tumult1-cli: Error!  Что-то было НЕ очень-то и хорошо  :)\n"
            "tumult1-cli: notes.txt is no war table\n");
}

TEST_F(CommandsTest, UsageErrorsGiveStatusTwoAndTheirMessage) {
  const struct {
    std::vector<std::string> args;
    std::string message;
  } cases[] = {
      {{}, "no command given"},
      {{"frobnicate"}, "unknown command frobnicate"},
      {{"frobnicate", "--x"}, "options come before the command: --x"},
      {{"--frobnicate", "table"}, "unknown option --frobnicate"},
      {{"table"}, "table needs a REPORT"},
      {{"table", "a.rep", "--print"}, "options come before the command: --print"},
      {{"table", "a", "b", "c"}, "table takes REPORT and OUT only"},
      {{"merge", "a", "b"}, "merge takes one FOLDER only"},
      {{"merge", "--mask", "*.rep"}, "options come before the command: --mask"},
      {{"diff"}, "diff needs a TABLE"},
      {{"diff", "a", "b"}, "diff takes one TABLE only"},
      {{"--mask"}, "--mask needs a value"},
  };
  for (const auto& c : cases) {
    const Ran ran = Cli(c.args);
    EXPECT_EQ(ran.status, kExitUsage) << c.message;
    EXPECT_EQ(ran.err.substr(0, ran.err.find('\n')), "tumult1-cli: " + c.message);
    EXPECT_EQ(ran.out, "") << c.message;
  }
}

TEST_F(CommandsTest, AFileErrorGivesStatusThreeAndNamesTheFile) {
  const Ran ran = Cli({"table", home_ / "missing.rep"});
  EXPECT_EQ(ran.status, kExitFileError);
  EXPECT_NE(ran.err.find("missing.rep"), std::string::npos) << ran.err;
}

}  // namespace
