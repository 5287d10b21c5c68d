// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/commands.h"
#include "app/cli/cli.h"
#include "app/cli/command_table.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "core/program_folder.h"
#include "lib/fill_in.h"
#include "tests/support/message_language_scope.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

// Runs the tool's commands inside the test process and compares exit status, stdout and stderr
// with exact texts. A test fills a scratch folder that stands for the program's folder, either
// with Save or by running the table command on a sample report, then runs a command under Capture.
// Commands are called directly with Options(), or through Cli, which takes the whole path of
// RunCli with its parsing of options and command name. Tests that need a saved table must make it
// first, since the fixture, and with it the folder, is built anew for each test.
const std::string kSamples = TUMULT_SAMPLES "/";

// What one in-process run of a command gave: its status and what it printed.
struct Ran {
  int status;
  std::string out, err;
};

// Runs a callable that takes nothing and returns an exit status, with both output streams
// redirected. GoogleTest allows one capture of a stream at a time, so run must not call Capture
// itself.
template <typename Run>
Ran Capture(Run run) {
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  const int status = run();
  // Fetching a stream's text also ends its capture, so this has to wait until run has returned.
  std::string out = testing::internal::GetCapturedStdout();
  return {status, out, testing::internal::GetCapturedStderr()};
}

class CommandsTest : public testing::Test {
 protected:
  // Options for a direct call of a command, with the scratch folder as the program's folder.
  // Path() ends with a slash: the tests append names such as "JoinRep/" to it without one.
  CliOptions Options() const {
    CliOptions options;
    options.app_folder = home_.Path();
    return options;
  }
  // Saves table where the program keeps it: <app dir>/<game>/t<turn>(<game>).txt; gives the path.
  std::string Save(const SavedTable& table) const {
    // A folder that exists already is no error here, so several turns of one game can be saved one
    // after another.
    std::filesystem::create_directories(home_ / table.game);
    return home_.Put(table.game + "/t" + std::to_string(table.turn) + "(" + table.game + ").txt",
                     FileText(WarTableLines(table)));
  }
  // Orion's turns 1 and 2: Vega and Lyra fire on Deneb in both, Deneb answers Vega in turn 2.
  std::string SaveOrion() const {
    // A race's marks stand in the order of the races: "--W" has its W third, so Vega and Lyra fire
    // on Deneb. Turn 2 differs in one mark, Deneb's "W--", which is fire on Vega. The path
    // returned is that of turn 2, the table the graph and export tests start from.
    Save({"Orion", 1, {{"Vega", "--W"}, {"Lyra", "--W"}, {"Deneb", "---"}}});
    return Save({"Orion", 2, {{"Vega", "--W"}, {"Lyra", "--W"}, {"Deneb", "W--"}}});
  }
  // Runs a whole command line. The scratch folder goes in front because program options must
  // precede the command; a case that gives --app-dir itself therefore gives it twice.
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
  // Checked before the comparison below, which two empty texts would pass as well.
  EXPECT_FALSE(Slurp(table).empty());
  EXPECT_EQ(Slurp(table), Slurp(home_ / "tumult1.txt")) << "the last table";
}

TEST_F(CommandsTest, TableOfNoReportWritesNothingAndSaysWhy) {
  const std::string notes = home_.Put("notes.txt", "Just some notes\r\n");
  const Ran ran = Capture([&] { return RunTableCommand(Options(), {notes}); });
  // The file can be read but holds no report, which is a status of its own, apart from
  // kExitFileError for a file that cannot be read.
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err, "tumult1-cli: " + notes + " is no turn report: no war table written\n");
  EXPECT_EQ(ran.out, "");
  // The last table is not touched either: no empty tumult1.txt is left behind.
  EXPECT_FALSE(std::filesystem::exists(home_ / "tumult1.txt"));
}

TEST_F(CommandsTest, MergeOfAnEmptyFolderSaysWhatItLookedFor) {
  // Without a FOLDER the command looks in JoinRep/ under the program's folder, and the message
  // names both that path and the mask in force.
  const Ran ran = Capture([&] { return RunMergeCommand(Options(), {}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  EXPECT_EQ(ran.err, "tumult1-cli: " + home_.Path() +
                         "JoinRep/ holds no file matching *.*: no war table written\n");
}

TEST_F(CommandsTest, MergeOfAFolderWhoseFirstFileIsNoReportNamesIt) {
  std::filesystem::create_directory(home_ / "in");
  // a.txt comes before b.rep by name. The second file is a real report, so the case shows that a
  // bad first file stops the merge instead of being passed over.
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
  // One table comes out, named for turn 5, although the folder holds reports of turns 4 and 5, as
  // the import test below counts them.
  EXPECT_EQ(ran.out, home_ / "Cygnus/t5(Cygnus).txt\n");
}

TEST_F(CommandsTest, DiffSavesTheDifferenceOfTwoTurns) {
  for (const char* turn : {"draco_t7.rep", "draco_t8.rep"}) {
    // The difference is made from saved tables, so both turns are saved first. ASSERT ends the
    // test here if that fails, as nothing after it would mean anything.
    ASSERT_EQ(
        Capture([&] { return RunTableCommand(Options(), {kSamples + "turns/" + turn}); }).status,
        kExitWritten);
  }
  // Only the later table is named; the command finds turn 7 in the same folder by itself and puts
  // both turns in the name of the result, t7_8.
  const Ran ran =
      Capture([&] { return RunDiffCommand(Options(), {home_ / "Draco/t8(Draco).txt"}); });
  EXPECT_EQ(ran.status, kExitWritten) << ran.err;
  EXPECT_EQ(ran.out, home_ / "Draco/t7_8(Draco).txt\n");
}

TEST_F(CommandsTest, DiffWithoutAnEarlierTableTellsTheFailure) {
  // Only turn 8 is saved, so the search for turn 7 has nothing to find.
  ASSERT_EQ(
      Capture([&] { return RunTableCommand(Options(), {kSamples + "turns/draco_t8.rep"}); }).status,
      kExitWritten);
  const Ran ran =
      Capture([&] { return RunDiffCommand(Options(), {home_ / "Draco/t8(Draco).txt"}); });
  EXPECT_EQ(ran.status, kExitNoDocument);
  // The whole of stderr is compared: a general failure line comes first, then the line with the
  // reason. The first is the same text whatever the reason, as the next test shows.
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
  // The files and games named here are never created, so each mistake has to be found before
  // anything is opened; otherwise the status would be that of a missing file or game. Some rows
  // also fix which of two mistakes is told: "frobnicate --x" complains of the option's place, not
  // of the unknown command. A valued option takes the next argument even with a dash, so "--turn
  // -2" is a bad number, while a bare "-2" is an unknown option.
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
      {{"history"}, "history takes one GAME"},
      {{"history", "Orion", "--since", "3"}, "unknown option --since"},
      {{"alliances", "Orion", "--turns", "0"}, "--turns needs a whole number of at least 1, not 0"},
      {{"alliances", "Orion", "--turns"}, "alliances: --turns needs a value"},
      {{"news", "Orion", "--turn", "x"}, "--turn needs a turn number, not x"},
      {{"news", "Orion", "Lyra"}, "news needs one GAME"},
      {{"explain", "Orion", "2", "Vega"}, "explain needs GAME TURN SHOOTER TARGET"},
      {{"explain", "Orion", "two", "Vega", "Deneb"}, "TURN must be a whole number: two"},
      // One rule for every number: decimal digits only, as news --turn reads its N.
      {{"explain", "Orion", "0x2", "Vega", "Deneb"}, "TURN must be a whole number: 0x2"},
      {{"explain", "Orion", "+2", "Vega", "Deneb"}, "TURN must be a whole number: +2"},
      {{"explain", "Orion", " 2", "Vega", "Deneb"}, "TURN must be a whole number:  2"},
      {{"explain", "Orion", "-2", "Vega", "Deneb"}, "unknown option -2"},
      {{"explain", "Orion", "99999999999", "Vega", "Deneb"},
       "TURN must be a whole number: 99999999999"},
      {{"news", "Orion", "--turn", "+2"}, "--turn needs a turn number, not +2"},
      {{"news", "Orion", "--turn", "-2"}, "--turn needs a turn number, not -2"},
      {{"alliances", "Orion", "--turns", "0x3"},
       "--turns needs a whole number of at least 1, not 0x3"},
      // An option given twice, before the command or after it.
      {{"alliances", "Orion", "--turns", "2", "--turns", "3"}, "alliances: --turns given twice"},
      {{"news", "Orion", "--turn", "2", "--turn", "2"}, "news: --turn given twice"},
      {{"news", "Orion", "--against", "Vega", "--against", "Lyra"}, "news: --against given twice"},
      {{"history", "Orion", "--json", "--json"}, "--json given twice"},
      {{"--app-dir", "elsewhere", "history", "Orion"}, "--app-dir given twice"},
      {{"--jobs", "2", "--jobs", "3", "table", "a.rep"}, "--jobs given twice"},
      {{"--print", "--print", "table", "a.rep"}, "--print given twice"},
      {{"graph", "t.txt"}, "graph needs TABLE and OUT"},
      {{"graph", "t.txt", "w.csv"}, "graph writes .svg, .png or .dot files, not w.csv"},
      {{"export", "t.txt", "w.svg"}, "export writes .csv, .json, .html or .md files, not w.svg"},
      {{"export", "t.txt", "w.csv", "--json"}, "unknown option --json"},
      {{"import"}, "import takes at least one PATH"},
      {{"import", "--json"}, "import takes at least one PATH"},
      {{"import", "a.mbox", "--turns", "3"}, "unknown option --turns"},
  };
  for (const auto& c : cases) {
    const Ran ran = Cli(c.args);
    EXPECT_EQ(ran.status, kExitUsage) << c.message;
    // Only the first line is compared, so further lines on stderr are left open. Without a line
    // break, find gives npos and substr takes the whole text.
    EXPECT_EQ(ran.err.substr(0, ran.err.find('\n')), "tumult1-cli: " + c.message);
    EXPECT_EQ(ran.out, "") << c.message;
  }
}

TEST_F(CommandsTest, ImportSavesEveryTurnsTableAndTellsWhatItPassedOver) {
  const std::string notes = home_.Put("notes.txt", "Just some notes\r\n");
  const std::string missing = home_ / "missing.rep";
  // Two folders of reports, a readable file that is no report and a path that does not exist: the
  // last two are told in different ways, one on stdout as passed over, the other on stderr as an
  // error.
  const std::vector<std::string> paths = {kSamples + "turns", kSamples + "merge", notes, missing};
  const Ran ran = Capture([&] { return RunImportCommand(Options(), paths); });
  // One unreadable path decides the status of the whole run, yet the other paths are still
  // imported and reported, as the output below shows.
  EXPECT_EQ(ran.status, kExitFileError) << "a path could not be read";
  EXPECT_EQ(ran.err, "tumult1-cli: Unable to read " + missing + ": No such file or directory\n");
  EXPECT_EQ(ran.out,
            "Draco: turns 7-8, 2 tables (2 written, 0 unchanged), 2 reports\n"
            "Cygnus: turns 4-5, 2 tables (2 written, 0 unchanged), 4 reports\n"
            "passed over: " +
                notes + ": not a report\n");
  EXPECT_EQ(Slurp(home_ / "tumult1.txt"), Slurp(home_ / "Cygnus/t5(Cygnus).txt"))
      << "the last group's table is the last table";

  // The same reports give the same tables, so nothing is written again and both count as
  // unchanged. The status is still kExitWritten: being up to date is a success.
  const Ran again = Capture([&] { return RunImportCommand(Options(), {kSamples + "merge"}); });
  EXPECT_EQ(again.status, kExitWritten) << again.err;
  EXPECT_EQ(again.out, "Cygnus: turns 4-5, 2 tables (0 written, 2 unchanged), 4 reports\n");

  // With --json the document is printed even when no report was found, next to the error on
  // stderr, so a reader of stdout still learns what was passed over and why.
  const Ran none = Capture([&] { return RunImportCommand(Options(), {notes, "--json"}); });
  EXPECT_EQ(none.status, kExitNoDocument);
  EXPECT_EQ(none.err, "tumult1-cli: no report found\n");
  const nlohmann::json doc = nlohmann::json::parse(none.out);
  EXPECT_TRUE(doc["games"].empty());
  EXPECT_EQ(doc["passed_over"][0]["source"], notes);
  EXPECT_EQ(doc["passed_over"][0]["reason"], "not a report");
}

TEST_F(CommandsTest, AFileErrorGivesStatusThreeAndNamesTheFile) {
  const Ran ran = Cli({"table", home_ / "missing.rep"});
  EXPECT_EQ(ran.status, kExitFileError);
  // Only the file's name is looked for; the rest of the error's wording is left open.
  EXPECT_NE(ran.err.find("missing.rep"), std::string::npos) << ran.err;
}

// The newer commands on Orion's saved tables: what each prints and its status.
struct AnswerCase {
  const char* what;
  // Called directly with Options(), so args holds only what follows the command's name.
  CommandFunction run;
  std::vector<std::string> args;
  int status;
  std::string out;
};

TEST_F(CommandsTest, NewerCommandsAnswerFromTheSavedTables) {
  SaveOrion();
  // The answers follow from SaveOrion's marks. Vega and Lyra fire on Deneb in turns 1 and 2, which
  // makes them allies against it; Deneb's fire on Vega begins in turn 2, so it is the only news.
  // With --turns 1 the alliance rests on turn 2 alone. Nobody fires on Lyra, so asking for news
  // against it gives no lines. Race names match in any letter case, and answers use the table's
  // spelling.
  const AnswerCase cases[] = {
      {"history: a pair's reverse below it",
       RunHistoryCommand,
       {"Orion"},
       kExitWritten,
       "Lyra -> Deneb: turns 1-2 (2 seen) ongoing\n"
       "Deneb -> Vega: turn 2 ongoing\n"
       "Vega -> Deneb: turns 1-2 (2 seen) ongoing\n"},
      {"alliances: two races on a common enemy",
       RunAlliancesCommand,
       {"Orion"},
       kExitWritten,
       "Vega and Lyra against Deneb (inferred from turns 1-2)\n"},
      {"alliances --turns 1: the last turn only",
       RunAlliancesCommand,
       {"--turns", "1", "Orion"},
       kExitWritten,
       "Vega and Lyra against Deneb (inferred from turn 2)\n"},
      {"news: the war begun in the last turn",
       RunNewsCommand,
       {"Orion"},
       kExitWritten,
       "Orion: turn 2 after turn 1\nDeneb opened fire on Vega\n"},
      {"news --against: a war on the race began, letter case aside",
       RunNewsCommand,
       {"Orion", "--against", "vega"},
       kExitWritten,
       "Deneb opened fire on Vega\n"},
      {"news --against: none on this race",
       RunNewsCommand,
       {"Orion", "--against", "Lyra"},
       kExitNoDocument,
       ""},
      {"explain: a mark without reports",
       RunExplainCommand,
       {"Orion", "2", "vega", "DENEB"},
       kExitWritten,
       "Orion, turn 2: Vega -> Deneb: \"W\" in t2(Orion).txt\n"
       "No report of this turn was read here: the mark comes from the table alone.\n"},
  };
  for (const AnswerCase& c : cases) {
    const Ran ran = Capture([&] { return c.run(Options(), c.args); });
    EXPECT_EQ(ran.status, c.status) << c.what;
    EXPECT_EQ(ran.out, c.out) << c.what;
    // This holds for the row with kExitNoDocument too: an empty answer to a valid question is told
    // by the status alone, without an error message.
    EXPECT_EQ(ran.err, "") << c.what;
  }
}

TEST_F(CommandsTest, NewerCommandsPrintOneJsonDocumentWithJson) {
  SaveOrion();
  // --json stands after the game here and before it in the news run below; a command takes its
  // options in either place.
  const Ran history = Capture([&] { return RunHistoryCommand(Options(), {"Orion", "--json"}); });
  ASSERT_EQ(history.status, kExitWritten) << history.err;
  const nlohmann::json periods = nlohmann::json::parse(history.out);
  EXPECT_EQ(periods["turns"], nlohmann::json::parse("[1, 2]"));
  // The order differs from the text answer, which starts with Lyra and puts a pair's reverse next
  // to it.
  EXPECT_EQ(periods["pairs"][0]["shooter"], "Deneb") << "sorted by shooter";
  EXPECT_EQ(periods["pairs"][0]["periods"][0]["from"], 2);

  const Ran news = Capture([&] { return RunNewsCommand(Options(), {"--json", "Orion"}); });
  ASSERT_EQ(news.status, kExitWritten) << news.err;
  const nlohmann::json changes = nlohmann::json::parse(news.out);
  EXPECT_EQ(changes["previous"], 1);
  // Both sides are parsed JSON, so spacing and the order of keys do not matter.
  EXPECT_EQ(changes["began"], nlohmann::json::parse(R"([{"shooter": "Deneb", "target": "Vega"}])"));
}

TEST_F(CommandsTest, NewerCommandsWithoutWhatTheyAskForSayWhat) {
  SaveOrion();
  // Messages name the game's folder with its closing slash, so the expected paths carry it as
  // well.
  const std::string orion = home_ / "Orion/";
  const std::string nowhere = home_ / "Nowhere/";
  // Each row lacks something different: the game, the turn, an earlier turn to compare with, a
  // race, or the fire itself. Turn 1 is saved but has no turn before it; Lyra's marks "--W" have
  // no W for Vega. Unlike race names, a game's name must match in letter case, and a near match is
  // only suggested. The strength command suggests Orion as well, although only tables of it were
  // saved, while for Lyra it tells of the battle log.
  const struct {
    const char* what;
    CommandFunction run;
    std::vector<std::string> args;
    std::string err;
  } cases[] = {
      {"history of no game",
       RunHistoryCommand,
       {"Nowhere"},
       "no saved table of game Nowhere in " + nowhere},
      {"alliances of no game",
       RunAlliancesCommand,
       {"Nowhere"},
       "no saved table of game Nowhere in " + nowhere},
      {"news of no game",
       RunNewsCommand,
       {"Nowhere"},
       "no saved table of game Nowhere in " + nowhere},
      {"news of an unsaved turn",
       RunNewsCommand,
       {"Orion", "--turn", "3"},
       "no saved table of turn 3, game Orion in " + orion},
      {"news of the first turn",
       RunNewsCommand,
       {"Orion", "--turn", "1"},
       "no known turn before turn 1, game Orion in " + orion},
      {"explain of a mark that is no W",
       RunExplainCommand,
       {"Orion", "2", "Lyra", "Vega"},
       "no fire of Lyra on Vega in turn 2 of Orion: the mark is not \"W\" and no report read "
       "here says so"},
      {"explain of no game",
       RunExplainCommand,
       {"Nowhere", "1", "Vega", "Deneb"},
       "no saved table of game Nowhere in " + nowhere},
      {"explain of an unsaved turn",
       RunExplainCommand,
       {"Orion", "5", "Vega", "Deneb"},
       "no saved table of turn 5, game Orion in " + orion},
      {"explain of an unknown shooter",
       RunExplainCommand,
       {"Orion", "2", "Zeta", "Vega"},
       "no race Zeta in the saved table of turn 2 of Orion"},
      {"explain of an unknown target",
       RunExplainCommand,
       {"Orion", "2", "vega", "Zeta"},
       "no race Zeta in the saved table of turn 2 of Orion"},
      {"history of a game in another letter case",
       RunHistoryCommand,
       {"orion"},
       "no game orion; did you mean Orion?"},
      {"alliances of a game in another letter case",
       RunAlliancesCommand,
       {"ORION"},
       "no game ORION; did you mean Orion?"},
      {"news of a game in another letter case",
       RunNewsCommand,
       {"oRiOn", "--turn", "2"},
       "no game oRiOn; did you mean Orion?"},
      {"explain of a game in another letter case",
       RunExplainCommand,
       {"orion", "2", "Vega", "Deneb"},
       "no game orion; did you mean Orion?"},
      {"strength of a game in another letter case",
       RunStrengthCommand,
       {"orion"},
       "no game orion; did you mean Orion?"},
      {"strength of a game never logged",
       RunStrengthCommand,
       {"Lyra"},
       "No report of game Lyra in the battle log"},
  };
  for (const auto& c : cases) {
    // An error is text on stderr with nothing on stdout, --json or not.
    for (const bool json : {false, true}) {
      // A copy, since the case is const and its second round needs one argument more.
      std::vector<std::string> args = c.args;
      if (json) args.push_back("--json");
      const Ran ran = Capture([&] { return c.run(Options(), args); });
      EXPECT_EQ(ran.status, kExitNoDocument) << c.what << (json ? " --json" : "");
      EXPECT_EQ(ran.err, "tumult1-cli: " + c.err + "\n") << c.what << (json ? " --json" : "");
      EXPECT_EQ(ran.out, "") << c.what << (json ? " --json" : "");
    }
  }
}

TEST_F(CommandsTest, EveryCommandsHelpTellsItsSynopsisOptionsAndStatuses) {
  for (const CommandEntry& command : CommandTable()) {
    for (const char* help : {"--help", "-h"}) {
      // The lone operand "x" is too few for some commands, explain with its four for one. The help
      // must come all the same, so it is answered before operands are counted, and with the status
      // of success.
      const Ran ran = Cli({command.name, "x", help});
      EXPECT_EQ(ran.status, kExitWritten) << command.name << " " << help;
      EXPECT_EQ(ran.err, "") << command.name;
      EXPECT_TRUE(ran.out.starts_with("Usage: tumult1-cli [OPTIONS] " + Synopsis(command) + "\n"))
          << ran.out;
      // The summary as the help shows it: "{1}" stands for the merge folder's name.
      EXPECT_NE(ran.out.find(FillIn(command.summary, {std::string(kMergeFolderName)})),
                std::string::npos)
          << command.name;
      std::string flowed = ran.out;  // the exit statuses are wrapped
      std::replace(flowed.begin(), flowed.end(), '\n', ' ');
      // The table's prints_answer flag chooses the wording of status 0: such a command prints an
      // answer, the others write a document.
      EXPECT_NE(flowed.find(command.prints_answer ? "Exit status: 0 the answer was printed; 1"
                                                  : "Exit status: 0 a document was written"),
                std::string::npos)
          << command.name;
      for (const CommandOption& option : command.options) {
        // The line break and two blanks tie the name to the start of an entry, so a mention in
        // running text does not count.
        EXPECT_NE(ran.out.find("\n  " + option.name), std::string::npos) << command.name;
      }
      // Looked for in the flowed text, because a long reason may be broken across lines in the
      // help.
      for (const NoDocumentReason& reason : command.no_document) {
        EXPECT_NE(flowed.find(reason.text), std::string::npos)
            << command.name << ": " << reason.text;
      }
    }
  }
}

TEST_F(CommandsTest, AHelpWordAfterTheOptionsEndIsAnOperand) {
  // "--" ends a command's options: what follows is a GAME or a PATH, whatever it looks like.
  for (const char* help : {"--help", "-h"}) {
    const Ran ran = Cli({"history", "--", help});
    // The word was looked up as a game and not found. Had it been read as a request for help, the
    // status would be kExitWritten and the text would stand on stdout.
    EXPECT_EQ(ran.status, kExitNoDocument) << help;
    EXPECT_EQ(ran.out, "") << help;
    EXPECT_NE(ran.err.find(help), std::string::npos) << help << ": " << ran.err;
  }
}

TEST_F(CommandsTest, ExplainShowsTheReportLinesOfTheFire) {
  // The table is made from the report instead of with Save: running the command is what makes the
  // report's lines known to explain. With a table only saved, it answers that no report of the
  // turn was read.
  ASSERT_EQ(
      Capture([&] { return RunTableCommand(Options(), {kSamples + "nebula_t12.rep"}); }).status,
      kExitWritten);
  const Ran ran = Capture([&] {
    return RunExplainCommand(Options(), {"Nebula", "12", "vega", "lyra", "--json"});
  });
  ASSERT_EQ(ran.status, kExitWritten) << ran.err;
  const nlohmann::json doc = nlohmann::json::parse(ran.out);
  EXPECT_EQ(doc["mark"], "W");
  // ASSERT guards the index below, which needs an element 0.
  ASSERT_EQ(doc["sources"].size(), 1u);
  EXPECT_EQ(doc["sources"][0]["report"], "nebula_t12.rep");
  // Tied to the sample: a line added to or removed from nebula_t12.rep above the fire moves this
  // number.
  EXPECT_EQ(doc["sources"][0]["evidence"][0]["line"], 31);
}

TEST_F(CommandsTest, GraphAndExportWriteTheTableInOutsFormat) {
  const std::string table = SaveOrion();
  // The format comes from the ending of the second path, here .dot; the table itself is only read.
  const Ran graph = Capture([&] { return RunGraphCommand(Options(), {table, home_ / "war.dot"}); });
  EXPECT_EQ(graph.status, kExitWritten) << graph.err;
  EXPECT_EQ(graph.out, home_ / "war.dot\n");
  const std::string dot = Slurp(home_ / "war.dot");
  EXPECT_TRUE(dot.starts_with("digraph war {")) << dot;
  // In turn 2 Vega fires on Deneb and Deneb on Vega, which gives a single edge of class mutual
  // instead of two opposite ones.
  EXPECT_NE(dot.find(R"("Vega" -> "Deneb" [class="war ongoing mutual")"), std::string::npos)
      << "a war fought both ways is one line";
  // The path given is that of turn 2, so turns 1-2 shows that the earlier table of the game was
  // used too.
  EXPECT_NE(dot.find("blocs inferred from turns 1-2"), std::string::npos) << "the blocs";

  const Ran exported = Capture([&] {
    return RunExportCommand(Options(), {table, home_ / "war.csv"});
  });
  EXPECT_EQ(exported.status, kExitWritten) << exported.err;
  EXPECT_EQ(exported.out, home_ / "war.csv\n");
  // A row is a shooter and a column a target, so Vega's W stands under Deneb. Absent fire is an
  // empty field, not the table's dash, every field is quoted, and lines end in CR LF.
  EXPECT_EQ(Slurp(home_ / "war.csv"),
            "\"\",\"Vega\",\"Lyra\",\"Deneb\"\r\n"
            "\"Vega\",\"\",\"\",\"W\"\r\n"
            "\"Lyra\",\"\",\"\",\"W\"\r\n"
            "\"Deneb\",\"W\",\"\",\"\"\r\n");
}

TEST_F(CommandsTest, GraphAndExportOfWhatIsNoTableWriteNothing) {
  const std::string notes = home_.Put("notes.txt", "Just some notes\r\n");
  for (const CommandFunction run : {RunGraphCommand, RunExportCommand}) {
    // Each command gets an ending it accepts. With the other one's, the run would stop at a usage
    // error before the input was looked at.
    const std::string out = home_ / (run == RunGraphCommand ? "war.svg" : "war.html");
    const Ran ran = Capture([&] { return run(Options(), {notes, out}); });
    EXPECT_EQ(ran.status, kExitNoDocument) << out;
    EXPECT_EQ(ran.err, "tumult1-cli: " + notes + " is no war table: nothing written\n");
    EXPECT_FALSE(std::filesystem::exists(out));
    // The same call with an input that does not exist gives the status of a file error, apart from
    // that of a readable file that is no table.
    const Ran missing = Cli({run == RunGraphCommand ? "graph" : "export", home_ / "none.txt", out});
    EXPECT_EQ(missing.status, kExitFileError) << out;
    EXPECT_NE(missing.err.find("none.txt"), std::string::npos) << missing.err;
  }
}

}  // namespace

TEST_F(CommandsTest, ControlCharactersArePrintedVisibly) {
  // A title change, a cleared screen, a bell and a DEL in race names.
  const std::string vega = "Vega\x1b]0;pwned\x07";
  // A hex escape goes on as long as hex digits follow; \x7f ends here because r is none. In the
  // game's name below, the literal is split after \x9b, since the 2 would otherwise join the
  // escape.
  const std::string lyra = "Ly\x7fra";
  const std::string deneb = "De\x1b[2Jneb";
  // Vega's "-W-" is fire on Lyra in both turns; Deneb's "W--" in turn 2 is fire on Vega. That
  // gives the two lines of history expected below.
  Save({"Ctl", 1, {{vega, "-W-"}, {lyra, "---"}, {deneb, "---"}}});
  const std::string table = Save({"Ctl", 2, {{vega, "-W-"}, {lyra, "---"}, {deneb, "W--"}}});

  const Ran history = Cli({"history", "Ctl"});
  ASSERT_EQ(history.status, kExitWritten) << history.err;
  EXPECT_EQ(history.out,
            "De\\u001b[2Jneb -> Vega\\u001b]0;pwned\\u0007: turn 2 ongoing\n"
            "Vega\\u001b]0;pwned\\u0007 -> Ly\\u007fra: turns 1-2 (2 seen) ongoing\n");

  const Ran json = Cli({"history", "Ctl", "--json"});
  ASSERT_EQ(json.status, kExitWritten) << json.err;
  const nlohmann::json doc = nlohmann::json::parse(json.out);
  // Parsing undoes the escapes, so the names must come back byte for byte, ESC included.
  EXPECT_EQ(doc["pairs"][0]["shooter"], deneb) << "JSON's escapes stand for the names";
  EXPECT_EQ(doc["pairs"][1]["target"], lyra) << "DEL escaped as JSON escapes it";

  // C1 (U+009B, a terminal's CSI), NUL and carriage return in a message; tab kept.
  const std::string game(
      "\xc2\x9b"
      "2J\0\r\tX",
      8);
  // The name is eight bytes: two for U+009B, then 2, J, NUL, CR, tab and X. Its length is given
  // because the NUL would end a plain C string. The folder, which the message puts after " in ",
  // is cut off before comparing.
  const Ran error = Cli({"history", game});
  EXPECT_EQ(error.err.substr(0, error.err.find(" in ")),
            "tumult1-cli: no saved table of game \\u009b2J\\u0000\\u000d\tX");

  // --print shows the difference as text; the saved file keeps its bytes.
  const Ran print = Cli({"--print", "diff", table});
  // The difference must exist before its printed and its saved form can be compared.
  ASSERT_EQ(print.status, kExitWritten) << print.err;
  EXPECT_NE(print.out.find("De\\u001b[2Jneb"), std::string::npos) << print.out;
  EXPECT_EQ(print.out.find('\x1b'), std::string::npos) << "no raw ESC printed";
  const std::string difference = home_ / "Ctl/t1_2(Ctl).txt";
  // Escaping belongs to printing alone: the file must hold the name as the table gave it, or the
  // race would be another one when the file is read.
  EXPECT_NE(Slurp(difference).find(deneb), std::string::npos) << "the saved bytes";
}  // --lang chooses the language of everything a run says, wherever it stands among the options
// before the command, over the language the program was given (the environment's).
TEST_F(CommandsTest, LangChoosesTheLanguageOfTheRun) {
  // Held to the end of the test, since the runs below switch the language of the whole process and
  // other tests compare English texts.
  const MessageLanguageScope restored(kEnglish);
  SaveOrion();
  // The order counts: the English run follows a Russian one, so a language left over from the run
  // before would show. In the third row --bogus stands before --lang, yet its error is in Russian:
  // the language is settled before the first mistake is told.
  struct Case {
    const char* what;
    std::vector<std::string> args;
    int status;
    std::string out, err;
  } cases[] = {
      {"a Russian answer",
       {"--lang", "ru", "news", "Orion"},
       kExitWritten,
       "Orion: ход 2 после хода 1\nраса Deneb открыла огонь по расе Vega\n",
       ""},
      {"an English one",
       {"--lang", "en", "news", "Orion"},
       kExitWritten,
       "Orion: turn 2 after turn 1\nDeneb opened fire on Vega\n",
       ""},
      {"a usage error before --lang in its language",
       {"--bogus", "--lang", "ru", "news", "Orion"},
       kExitUsage,
       "",
       "tumult1-cli: неизвестный параметр --bogus\n"},
      {"an unknown language",
       {"--lang", "xx", "news", "Orion"},
       kExitUsage,
       "",
       "tumult1-cli: --lang needs one of en, ru, not xx\n"},
  };
  for (const Case& c : cases) {
    const Ran ran = Cli(c.args);
    EXPECT_EQ(ran.status, c.status) << c.what;
    EXPECT_EQ(ran.out, c.out) << c.what;
    // The first line with its line break. For an empty stderr find gives npos, and adding 1 wraps
    // to 0, so substr gives the empty text that the first two rows expect.
    EXPECT_EQ(ran.err.substr(0, ran.err.find('\n') + 1), c.err) << c.what;
  }
  // Here the language comes with the options handed to RunCli and no --lang is given. Cli passes
  // arguments only, so the call is written out with its own --app-dir.
  CliOptions russian = Options();
  russian.language = "ru";
  const Ran ran = Capture([&] {
    return RunCli({"--app-dir", home_.Path(), "history", "Orion"}, russian);
  });
  // Only the first line of the answer is compared; it is enough to tell the language.
  EXPECT_EQ(ran.out.substr(0, ran.out.find('\n')),
            "Lyra -> Deneb: ходы 1-2 (огонь в 2 ходах), идёт и сейчас")
      << "the given language";
}
