// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/turn_difference.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/workspace/headless_workspace.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "tests/support/scratch_folder.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

namespace fs = std::filesystem;

// Copies line by line, so that whole documents compare in a single EXPECT_EQ, which prints both
// sides on a mismatch, and so that RaceLines gets iterators to cut with.
std::vector<std::string> Lines(const LineList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.emplace_back(list[i]);
  return lines;
}

// Lines 10 on of a difference document: the changed-race lines between the minus line and the
// closing rule.
std::vector<std::string> RaceLines(const LineList& document) {
  std::vector<std::string> lines = Lines(document);
  // Nine heading lines, date to minus line, and four closing ones, rule to last empty line, make
  // 13. Anything shorter gives an empty list, as the two iterators below would otherwise cross. A
  // document of 15 lines yields the two at indices 9 and 10.
  if (lines.size() < 13) return {};
  return std::vector<std::string>(lines.begin() + 9, lines.end() - 4);
}

// The expected text is spelt in byte escapes, so the check does not hang on the encoding in which
// this source file is read.
TEST(ComparisonFailedMessageTest, IsTheCp1251Text) {
  EXPECT_EQ(ComparisonFailedMessage(),
            "Error!  \xD7\xF2\xEE-\xF2\xEE \xE1\xFB\xEB\xEE \xCD\xC5 \xEE\xF7\xE5\xED\xFC-\xF2\xEE"
            " \xE8 \xF5\xEE\xF0\xEE\xF8\xEE  :)");
}

// Each test writes its tables into tables_, names one of them as the dialog's answer and runs the
// command against app_. Keeping the two folders apart means that a difference document written
// under app_ is never found by the search for an earlier table.
class TurnDifferenceTest : public testing::Test {
 protected:
  void SetUp() override {
    // Paths here are joined by plain concatenation, so every folder string has to end in a slash,
    // the scratch path included.
    root_ = scratch_.Path();
    app_ = root_ + "app/";
    tables_ = root_ + "tables/";
    fs::create_directories(app_ + "JoinRep");
    fs::create_directories(tables_);
    // ExpectResets compares with this same folder, so a test that set another one would have to
    // change both.
    views_.SetMergeFolder(app_ + "JoinRep/");
  }

  // For files that are not proper tables, such as a difference document or a heading without rows;
  // WriteTable goes through here too.
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    WriteFileWhole(tables_ + name, FileText(lines));
  }
  void WriteTable(const std::string& name, const SavedTable& table) {
    Write(name, WarTableLines(table));
  }
  // Runs the comparison with name (in the tables folder) chosen in the dialog.
  std::string Compare(const std::string& name) {
    // The dialog answers with a full path, as a user's choice would, not with the bare name.
    views_.SetDialogAnswer(tables_ + name);
    // The whole result is kept in last_, because ExpectFailed and the tests on missed turns read
    // more than the returned path. The path is empty when the comparison fails.
    last_ = CompareChosenTable(views_, app_);
    return last_.table_path;
  }
  // The state step 12 leaves behind; the merge folder list is the comparison's no more.
  void ExpectResets() {
    EXPECT_EQ(views_.MergeFolder(), app_ + "JoinRep/") << "the merge folder listed";
    EXPECT_EQ(views_.MergeMask(), "*.*") << "the merge mask kept";
    // The filter stands at 4 while the command runs, as the write failure test shows, so 1 here
    // proves that the reset was reached.
    EXPECT_EQ(views_.SelectedFilter(), 1);
    EXPECT_FALSE(views_.SwitchOn(Workspace::Switch::kMerge));
    EXPECT_FALSE(views_.MergeListShown());
  }
  // The failure of the last comparison, for the reason given.
  void ExpectFailed(const std::string& reason) {
    // Reads last_, so Compare has to run first. The message lists are compared whole: exactly one
    // message may have been shown in the test so far, which rules out calling this after two
    // failing comparisons.
    EXPECT_EQ(last_.outcome, RunOutcome::kNoPreviousTable);
    EXPECT_EQ(last_.reason, reason);
    EXPECT_EQ(views_.Messages(), std::vector<std::string>{ComparisonFailedMessage()});
    EXPECT_EQ(views_.MessageDetails(), std::vector<std::string>{reason}) << "the box's detail";
    EXPECT_EQ(views_.MessageIsError(), std::vector<bool>{true}) << "the error icon";
    ExpectResets();
  }

  // Declared first and so destroyed last: the scratch folder object outlives the workspace that
  // points into it.
  ScratchFolder scratch_;
  std::string root_, app_, tables_;
  HeadlessWorkspace views_;
  // Set only by Compare. A test that calls CompareChosenTable itself has to look at its own
  // result.
  RunResult last_;
};

TEST_F(TurnDifferenceTest, ComparesWithThePreviousTurn) {
  // Against turn 5, Alpha's W on column 2 is new and Cobra's W on column 3 is gone, shown as "-".
  // Cobra's W on column 1 stands in both turns and is left blank, and Bravo, without a change,
  // gets no line. The figures 40 and 100 differ from turn 5's 60 and 150 to show which table the
  // heading quotes.
  WriteTable("t4(X).txt",
             {"X", 4, {{"Alpha", "---"}, {"Bravo", "---"}, {"Cobra", "W-W"}}, 40, 100});
  WriteTable("t5(X).txt",
             {"X", 5, {{"Alpha", "-W-"}, {"Bravo", "---"}, {"Cobra", "W--"}}, 60, 150});
  // The game, the turn and the hidden view start out unlike the result, so the checks at the end
  // cannot pass on leftovers.
  views_.SetFieldText(Workspace::Field::kGame, "Kept");
  views_.SetTurn(17);
  views_.ShowTableView(false);

  const std::string saved = Compare("t5(X).txt");

  // The name is made of the earlier turn, the later turn and the game, in a folder named after the
  // game.
  EXPECT_EQ(saved, app_ + "X/t4_5(X).txt");
  const std::vector<std::string> document = Lines(views_.TableView());
  // Thirteen fixed lines and two changed races.
  ASSERT_EQ(document.size(), 15u);
  EXPECT_EQ(document[0].rfind("Date=", 0), 0u) << "date line";
  // The date comes from the clock, so the test asks only for the prefix and for something after
  // its five characters.
  EXPECT_GT(document[0].size(), 5u) << "date line";
  const std::vector<std::string> rest(document.begin() + 1, document.end());
  // A line is 4 characters for the number and its space, the longest name, and 2 for each race's
  // column: 4 + 5 + 2 * 3 = 15.
  const std::string rule(15, '=');
  EXPECT_EQ(rest, (std::vector<std::string>{
                      "",
                      "Races = 3 Planets = 40 Size = 100",  // the previous table's figures
                      "GAME : X TURN = 5",
                      "",
                      "Different between turns : 5 and 4",  // longer than the rule: not filled
                      rule,
                      " N  Race  1 2 3",
                      std::string(15, '-'),
                      "001 Alpha   W  ",
                      "003 Cobra     -",
                      rule,
                      build_config::kAuthorLine,
                      build_config::kHomePageLine,
                      "",
                  }));
  // The file has to match the view byte for byte, the date line included, so both must come from
  // one and the same document.
  EXPECT_EQ(ReadFileBytes(saved), FileText(document)) << "saved document";
  EXPECT_TRUE(views_.TableViewShown());
  EXPECT_TRUE(views_.Messages().empty());
  ExpectResets();
  EXPECT_FALSE(last_.missed_turns) << "turn 4 saved";
  EXPECT_EQ(Lines(views_.RaceList()), (std::vector<std::string>{"Alpha", "Bravo", "Cobra"}));
  // The game and turn fields say what the view shows; the figures field, the settings and the
  // last-table files are not touched.
  EXPECT_EQ(views_.FieldText(Workspace::Field::kGame), "X");
  EXPECT_EQ(views_.Turn(), 5);
  EXPECT_EQ(views_.FieldText(Workspace::Field::kPlanets), "");
  EXPECT_FALSE(fs::exists(app_ + "tumult1.ini"));
  EXPECT_FALSE(fs::exists(app_ + "tumult1.txt"));
}

// Both tables have the same rows and differ only in the turn, so no race line is written and the
// document shrinks to its 13 fixed lines. RaceLines would return an empty list here, so the two
// neighbouring rules are checked directly.
TEST_F(TurnDifferenceTest, NothingChangedStillWritesTheDocument) {
  const SavedTable previous = {"X", 4, {{"Alpha", "-W"}, {"Bravo", "W-"}}};
  SavedTable current = previous;
  current.turn = 5;
  WriteTable("t4(X).txt", previous);
  WriteTable("t5(X).txt", current);

  EXPECT_EQ(Compare("t5(X).txt"), app_ + "X/t4_5(X).txt");
  const std::vector<std::string> document = Lines(views_.TableView());
  ASSERT_EQ(document.size(), 13u);
  EXPECT_EQ(document[8], std::string(13, '-')) << "minus line";
  EXPECT_EQ(document[9], std::string(13, '=')) << "closing rule right below";
  EXPECT_TRUE(views_.Messages().empty());
}

// The rule is 4 + 21 + 2 * 5 = 35 wide and the title has 33 characters, which leaves one space on
// either side. In the three-race test above the rule is shorter than the title, so no padding
// appears there.
TEST_F(TurnDifferenceTest, FiveRacesWithLongNameCentreTheTitle) {
  // Width 21 gives rules of 35 characters, two more than the title.
  const std::string long_name = "Hundred_Thousand_Suns";
  WriteTable("t4(X).txt", {"X",
                           4,
                           {{"Alpha", "----W"},
                            {"Bravo", "-----"},
                            {long_name, "W----"},
                            {"Delta", "-"},
                            {"Echo", "-----"}}});
  // Alpha's W moves from column 5 to column 3, giving "W" under 3 and "-" under 5; the long name
  // gains a W on column 5. Delta's single mark covers just the first of five columns in both
  // turns, and the marks it lacks count as no change.
  WriteTable("t5(X).txt", {"X",
                           5,
                           {{"Alpha", "--W--"},
                            {"Bravo", "-----"},
                            {long_name, "W---W"},
                            {"Delta", "-"},
                            {"Echo", "-----"}}});

  ASSERT_FALSE(Compare("t5(X).txt").empty());
  const LineList& document = views_.TableView();
  EXPECT_EQ(document[5], " Different between turns : 5 and 4 ") << "title";
  EXPECT_EQ(document[8], std::string(35, '-')) << "minus line";
  EXPECT_EQ(RaceLines(document), (std::vector<std::string>{"001 Alpha                     W   -",
                                                           "003 Hundred_Thousand_Suns         W"}));
}

TEST_F(TurnDifferenceTest, RacesMissingOrRipAreNotListed) {
  // A turn earlier Cobra had no row and the marks were too short for Dead's column; Dead_RIP is
  // out. Alpha's fire on Cobra, new in the game, shows as new; the short marks read "-" for Dead.
  WriteTable("t4(X).txt", {"X", 4, {{"Alpha", "--"}, {"Bravo", "-W"}, {"Dead_RIP", "--"}}});
  // Cobra and Dead_RIP fire on everyone, so either would show up at once if it were listed by
  // mistake. Bravo's W on column 2 of turn 4 is gone, hence its "-" there. A line is 4 + 8 + 2 * 4
  // = 20 characters long.
  WriteTable(
      "t5(X).txt",
      {"X", 5, {{"Alpha", "W-W-"}, {"Bravo", "----"}, {"Cobra", "WWWW"}, {"Dead_RIP", "WWWW"}}});

  ASSERT_FALSE(Compare("t5(X).txt").empty());
  // The width counts the _RIP name (8 characters).
  EXPECT_EQ(RaceLines(views_.TableView()),
            (std::vector<std::string>{"001 Alpha    W   W  ", "002 Bravo      -    "}));
  // The race list takes the full roster of the chosen table, including the two races that the
  // document leaves out.
  EXPECT_EQ(Lines(views_.RaceList()),
            (std::vector<std::string>{"Alpha", "Bravo", "Cobra", "Dead_RIP"}));
}

// Races are followed by name when the rosters differ, and by position (as always) when they
// agree; each case gives the whole document but its date line.
TEST_F(TurnDifferenceTest, RosterChangesFollowRacesByName) {
  // The widths follow from 4 + longest name + 2 * races: 4 + 5 + 6 = 15, 4 + 5 + 8 = 17, 4 + 8 + 6
  // = 18 and 4 + 5 + 10 = 19. The fourth case reaches 17 by another way, with the nine letters of
  // Bravo_RIP and two races: 4 + 9 + 4.
  const std::string rule15(15, '='), rule17(17, '='), rule18(18, '='), rule19(19, '=');
  const std::string title = "Different between turns : 5 and 4";
  // In the first case Bravo's W moves from column 3 to column 4, but both columns are Delta's, so
  // nothing is reported. In the second, Alpha's W on Bravo has no column left and is dropped in
  // silence, while Cobra's W on Delta becomes "-" under column 3 and its W on Alpha is new under
  // column 1. Line numbers are places in the later roster, yet "Races =" counts the earlier one,
  // which is why the second case says 4 above three columns.
  const struct {
    const char* what;
    SavedTable previous, current;
    std::vector<std::string> document;
  } cases[] = {
      {"a race joins and sorts first: only Cobra's fire on it is new",
       {"X", 4, {{"Bravo", "--W"}, {"Cobra", "---"}, {"Delta", "W--"}}},
       {"X", 5, {{"Alpha", "----"}, {"Bravo", "---W"}, {"Cobra", "W---"}, {"Delta", "-W--"}}},
       {"", "Races = 3 Planets = 60 Size = 150", "GAME : X TURN = 5", "", title, rule17,
        " N  Race  1 2 3 4", std::string(17, '-'), "003 Cobra W      ", rule17}},
      {"a race leaves: Cobra turned from Delta to Alpha, Alpha and Delta kept on",
       {"X", 4, {{"Alpha", "-WW-"}, {"Bravo", "----"}, {"Cobra", "---W"}, {"Delta", "-W--"}}},
       {"X", 5, {{"Alpha", "-W-"}, {"Cobra", "W--"}, {"Delta", "---"}}},
       {"", "Races = 4 Planets = 60 Size = 150", "GAME : X TURN = 5", "", title, rule15,
        " N  Race  1 2 3", std::string(15, '-'), "002 Cobra W   -", rule15}},
      {"a race becomes Beta_RIP and sorts after Beta_c: Beta_c stopped, Gamma kept on",
       {"X", 4, {{"Beta", "---"}, {"Beta_c", "W--"}, {"Gamma", "-W-"}}},
       {"X", 5, {{"Beta_c", "---"}, {"Beta_RIP", "---"}, {"Gamma", "W--"}}},
       {"", "Races = 3 Planets = 60 Size = 150", "GAME : X TURN = 5", "", title, rule18,
        " N  Race     1 2 3", std::string(18, '-'), "001 Beta_c     -  ", rule18}},
      {"a race becomes Bravo_RIP in its place: the columns agree, nothing changed",
       {"X", 4, {{"Alpha", "-W"}, {"Bravo", "W-"}}},
       {"X", 5, {{"Alpha", "-W"}, {"Bravo_RIP", "--"}}},
       {"", "Races = 2 Planets = 60 Size = 150", "GAME : X TURN = 5", "", title, rule17,
        " N  Race      1 2", std::string(17, '-'), rule17}},
      {"the roster unchanged: W on column 3 new, W on column 5 gone",
       {"X",
        4,
        {{"Alpha", "----W"},
         {"Bravo", "-----"},
         {"Cobra", "-----"},
         {"Delta", "-----"},
         {"Echo", "-----"}}},
       {"X",
        5,
        {{"Alpha", "--W--"},
         {"Bravo", "-----"},
         {"Cobra", "-----"},
         {"Delta", "-----"},
         {"Echo", "-----"}}},
       {"", "Races = 5 Planets = 60 Size = 150", "GAME : X TURN = 5", "", title, rule19,
        " N  Race  1 2 3 4 5", std::string(19, '-'), "001 Alpha     W   -", rule19}},
  };
  // Every case writes under the same two names, so the folder holds only its own pair. With a name
  // for each case, a leftover table of turn 4 could be found first.
  for (const auto& c : cases) {
    WriteTable("t4(X).txt", c.previous);
    WriteTable("t5(X).txt", c.current);
    // An assertion, as the table view would otherwise still hold the document of the case before.
    ASSERT_EQ(Compare("t5(X).txt"), app_ + "X/t4_5(X).txt") << c.what;
    std::vector<std::string> document = Lines(views_.TableView());
    ASSERT_FALSE(document.empty()) << c.what;
    EXPECT_EQ(document.front().rfind("Date=", 0), 0u) << c.what;
    // The date varies from run to run, so it goes once its prefix has been checked.
    document.erase(document.begin());
    std::vector<std::string> expected = c.document;
    // These three lines end the document whatever the rosters are, so the cases leave them out.
    expected.insert(expected.end(),
                    {build_config::kAuthorLine, build_config::kHomePageLine, std::string()});
    EXPECT_EQ(document, expected) << c.what;
  }
}

TEST_F(TurnDifferenceTest, DuplicateNamesBothTakeTheFirstRow) {
  WriteTable("t4(X).txt", {"X", 4, {{"Alpha", "---"}, {"Alpha", "---"}, {"Bravo", "---"}}});
  WriteTable("t5(X).txt", {"X", 5, {{"Alpha", "W--"}, {"Alpha", "-W-"}, {"Bravo", "---"}}});

  ASSERT_FALSE(Compare("t5(X).txt").empty());
  EXPECT_EQ(RaceLines(views_.TableView()),
            (std::vector<std::string>{"001 Alpha W    ", "002 Alpha W    "}));
}

// The leading letters fix the order of the search, so each decoy is met before f_previous.txt. A
// decoy table with "W-" would put Alpha's "-" under column 1, while the right table, with "-W",
// puts it under column 2.
TEST_F(TurnDifferenceTest, SearchPassesOverEveryOtherFile) {
  const std::vector<SavedRow> rows = {{"Alpha", "--"}, {"Bravo", "--"}};
  WriteTable("a_other_game.txt", {"Y", 4, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  WriteTable("b_two_back.txt", {"X", 3, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  // The game's name has to match in case too: x is another game than X.
  WriteTable("c_other_case.txt", {"x", 4, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  // A difference document of turn 4 against 3 is no table of turn 4.
  Write("d_difference.txt",
        {"Date=05.08.2001 21:14:07", "", "Races = 2 Planets = 1 Size = 1", "GAME : X TURN = 4", "",
         "Different between turns : 4 and 3", std::string(12, '='), " N  Race  1 2",
         std::string(12, '-'), "001 Alpha W  ", std::string(12, '='), "", ""});
  // The right game and turn but no body rows.
  Write("e_no_body.txt", {"Races = 2 Planets = 1 Size = 1", "Game : X Turn = 4"});
  WriteTable("f_previous.txt", {"X", 4, {{"Alpha", "-W"}, {"Bravo", "--"}}, 70, 170});
  // Fits as well as f_previous.txt but comes later in the listing. Its 80 and 180 and Bravo's
  // marks would show if the last match won.
  WriteTable("g_also_previous.txt", {"X", 4, {{"Alpha", "--"}, {"Bravo", "WW"}}, 80, 180});
  WriteTable("t5(X).txt", {"X", 5, rows});

  ASSERT_EQ(Compare("t5(X).txt"), app_ + "X/t4_5(X).txt");
  EXPECT_EQ(views_.TableView()[2], "Races = 2 Planets = 70 Size = 170") << "f_previous.txt";
  EXPECT_EQ(RaceLines(views_.TableView()), std::vector<std::string>{"001 Alpha   -"});
}

// By byte value "B" sorts before "a", so a plain comparison would take B_previous.txt and put the
// "-" under column 1. The expected "-" under column 2 can only come from a_previous.txt.
TEST_F(TurnDifferenceTest, FirstMatchInNameOrderIgnoringCase) {
  WriteTable("B_previous.txt", {"X", 4, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  WriteTable("a_previous.txt", {"X", 4, {{"Alpha", "-W"}, {"Bravo", "--"}}});
  WriteTable("t5(X).txt", {"X", 5, {{"Alpha", "--"}, {"Bravo", "--"}}});

  ASSERT_FALSE(Compare("t5(X).txt").empty());
  EXPECT_EQ(RaceLines(views_.TableView()), std::vector<std::string>{"001 Alpha   -"});
}

// The *.txt mask limits the search for the earlier table, not the user's choice. The document's
// name is built from game and turns, so the odd extension leaves no trace in it.
TEST_F(TurnDifferenceTest, ChosenTableNeedNotMatchTheMask) {
  WriteTable("t4(X).txt", {"X", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("current.tbl", {"X", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});

  EXPECT_EQ(Compare("current.tbl"), app_ + "X/t4_5(X).txt");
  EXPECT_TRUE(views_.Messages().empty());
}

// Each character that cannot stand in a file name becomes an underscore, in the folder and in the
// file alike; a "/" left in would split the path. The heading inside the document keeps the name
// as the table gives it.
TEST_F(TurnDifferenceTest, GameNameUnfitForFileNames) {
  WriteTable("t4.txt", {"Big*Bang/2?", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("t5.txt", {"Big*Bang/2?", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});

  const std::string saved = Compare("t5.txt");
  EXPECT_EQ(saved, app_ + "Big_Bang_2_/t4_5(Big_Bang_2_).txt");
  EXPECT_TRUE(FileExists(saved));
  EXPECT_EQ(views_.TableView()[3], "GAME : Big*Bang/2? TURN = 5");
}

TEST_F(TurnDifferenceTest, SavedInTheGamesOwnFolder) {
  // a_b's folder is taken: a*b's tables went into a numbered one.
  fs::create_directories(app_ + "a_b");
  fs::create_directories(app_ + "a_b (2)");
  WriteFileWhole(app_ + "a_b/t5(a_b).txt",
                 FileText(WarTableLines({"a_b", 5, {{"Alpha", "--"}, {"Bravo", "--"}}})));
  // Both folders hold a file called t5(a_b).txt, since a_b and a*b give the same file name. Only
  // the game named inside the table tells whose folder it is.
  WriteFileWhole(app_ + "a_b (2)/t5(a_b).txt",
                 FileText(WarTableLines({"a*b", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}})));
  WriteTable("t4.txt", {"a*b", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("t5.txt", {"a*b", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});

  EXPECT_EQ(Compare("t5.txt"), app_ + "a_b (2)/t4_5(a_b).txt");
  EXPECT_FALSE(fs::exists(app_ + "a_b/t4_5(a_b).txt")) << "not in the other game's folder";
}

TEST_F(TurnDifferenceTest, MoreThan128RacesCompareInFull) {
  SavedTable previous{"X", 4, {}};
  for (int i = 1; i <= 130; ++i) {
    // Starting from 1001 keeps all the names at five characters and their number order equal to
    // their name order.
    previous.rows.push_back({"R" + std::to_string(1000 + i), std::string(130, '-')});
  }
  SavedTable current = previous;
  current.turn = 5;
  // Index 129 is column 130, the last one, so a limit of 128 races anywhere on the way would lose
  // this change.
  current.rows[0].marks[129] = 'W';
  WriteTable("t4(X).txt", previous);
  WriteTable("t5(X).txt", current);

  ASSERT_FALSE(Compare("t5(X).txt").empty());
  // The full width would be 4 + 5 + 2 * 130 = 269. The rules stop at 255, but the race line below
  // runs on to 269: 10 characters, 258 spaces and the W.
  EXPECT_EQ(views_.TableView()[8], std::string(255, '-')) << "minus line capped with the rule";
  EXPECT_EQ(RaceLines(views_.TableView()),
            std::vector<std::string>{"001 R1001 " + std::string(258, ' ') + "W"});
}

// Turns 9 and 10 were never saved: turn 11 is compared with turn 8, the first table of that turn
// in the listing, the document written as for turn 10 with 8 in its place.
TEST_F(TurnDifferenceTest, TurnsNotSavedComparesWithTheNewestEarlierTurn) {
  // Fires everywhere, so a comparison with turn 7 would fill the document with "-" marks.
  WriteTable("t7(X).txt", {"X", 7, {{"Alpha", "WW"}, {"Bravo", "WW"}}, 10, 20});
  WriteTable("a_copy_of_8.txt", {"X", 8, {{"Alpha", "-W"}, {"Bravo", "--"}}, 70, 170});
  WriteTable("t8(X).txt", {"X", 8, {{"Alpha", "--"}, {"Bravo", "--"}}, 80, 180});
  WriteTable("t9(Y).txt", {"Y", 9, {{"Alpha", "--"}, {"Bravo", "--"}}});
  // A heading without rows does not count as a saved turn, so turn 10 is reported as missed
  // although a file names it.
  Write("t10(X).txt", {"Races = 2 Planets = 1 Size = 1", "Game : X Turn = 10"});  // no body
  WriteTable("t11(X).txt", {"X", 11, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  // A later turn of the same game must not be taken either, though it is nearer to 11 than turn 8
  // is.
  WriteTable("t12(X).txt", {"X", 12, {{"Alpha", "--"}, {"Bravo", "--"}}});

  EXPECT_EQ(Compare("t11(X).txt"), app_ + "X/t8_11(X).txt");
  ASSERT_EQ(last_.outcome, RunOutcome::kWritten);
  ASSERT_TRUE(last_.missed_turns);
  // The gap runs from the turn after the one found to the turn before the chosen one: 8 + 1 = 9 to
  // 11 - 1 = 10.
  EXPECT_EQ(last_.missed_turns->first, 9);
  EXPECT_EQ(last_.missed_turns->last, 10);
  const std::vector<std::string> document = Lines(views_.TableView());
  ASSERT_EQ(document.size(), 14u);
  EXPECT_EQ(document[2], "Races = 2 Planets = 70 Size = 170") << "a_copy_of_8.txt's figures";
  EXPECT_EQ(document[3], "GAME : X TURN = 11");
  EXPECT_EQ(document[5], "Different between turns : 11 and 8") << "title";
  EXPECT_EQ(RaceLines(views_.TableView()), std::vector<std::string>{"001 Alpha W -"});
  EXPECT_EQ(ReadFileBytes(app_ + "X/t8_11(X).txt"), FileText(document)) << "saved document";
  EXPECT_TRUE(views_.Messages().empty());
  ExpectResets();
}

// The smallest gap: first and last are the same turn, and the range is still set.
TEST_F(TurnDifferenceTest, OneTurnNotSaved) {
  WriteTable("t3(X).txt", {"X", 3, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("t5(X).txt", {"X", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});

  EXPECT_EQ(Compare("t5(X).txt"), app_ + "X/t3_5(X).txt");
  ASSERT_TRUE(last_.missed_turns);
  EXPECT_EQ(last_.missed_turns->first, 4);
  EXPECT_EQ(last_.missed_turns->last, 4);
  EXPECT_EQ(views_.TableView()[5], "Different between turns : 5 and 3");
}

TEST_F(TurnDifferenceTest, NoEarlierTable) {
  // The file name says turn 5 and the table says turn 4, but of game Y. What counts is the game
  // inside the table.
  WriteTable("t5(Y).txt", {"Y", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("t5(X).txt", {"X", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  WriteTable("t6(X).txt", {"X", 6, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  views_.TableView().Append("before");

  EXPECT_EQ(Compare("t5(X).txt"), "");
  // The reason asks for turn 4, the one just before, although any earlier turn would have served.
  // The files tried come in listing order, and the chosen table is among them.
  ExpectFailed("no war table of turn 4 of game X in " + tables_ +
               " (tried t5(X).txt, t5(Y).txt, t6(X).txt)");
  // No folder is made for the game until there is a document to put in it.
  EXPECT_FALSE(fs::exists(app_ + "X"));
  EXPECT_EQ(Lines(views_.TableView()), std::vector<std::string>{"before"})
      << "the table view shows again what it showed";
  EXPECT_TRUE(views_.RaceList().Empty()) << "the race list left alone";
  EXPECT_EQ(views_.Turn(), -1) << "the turn field left alone";
}

TEST_F(TurnDifferenceTest, NoPreviousTableNamesTheGameInUtf8AndTheFirstFilesTried) {
  const std::string game = Utf8ToCp1251("Орион");
  // Seven files, of which the reason names five and counts the rest. By name t10 to t15 come
  // before t9, so t15.txt and t9.txt are the two left uncounted by name.
  for (int turn : {9, 10, 11, 12, 13, 14, 15})
    WriteTable("t" + std::to_string(turn) + ".txt",
               {game, turn, {{"Alpha", "--"}, {"Bravo", "--"}}});

  EXPECT_EQ(Compare("t9.txt"), "");
  // The table holds the name in CP1251, while the reason has to come out in UTF-8.
  ExpectFailed("no war table of turn 8 of game Орион in " + tables_ +
               " (tried t10.txt, t11.txt, t12.txt, t13.txt, t14.txt and 2 more)");
}

TEST_F(TurnDifferenceTest, NoTxtFileInTheFolder) {
  // The chosen table is sound but lies outside the mask, so the listing is empty. That has a
  // reason of its own, apart from tables that were tried and did not fit.
  WriteTable("t5(X).tbl", {"X", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  views_.TableView().Append("before");

  EXPECT_EQ(Compare("t5(X).tbl"), "");
  ExpectFailed(tables_ + " holds no table file (*.txt)");
  EXPECT_EQ(Lines(views_.TableView()), std::vector<std::string>{"before"}) << "nothing loaded";
}

TEST_F(TurnDifferenceTest, ChosenFileNoTable) {
  // The game line is complete, but the first line stops after the races, without planets and size.
  Write("notes.txt", {"Races = 2", "GAME : X TURN = 5"});
  views_.RaceList().Append("Roster line");

  EXPECT_EQ(Compare("notes.txt"), "");
  ExpectFailed("notes.txt is no war table");
  EXPECT_EQ(Lines(views_.RaceList()), std::vector<std::string>{"Roster line"});
  EXPECT_TRUE(views_.TableView().Empty()) << "the table view shows again what it showed";
}

TEST_F(TurnDifferenceTest, ChosenTableWithEmptyBody) {
  // Turn 4 is there and fits, so the failure can come only from the chosen table. Its heading is
  // recognised, which makes the reason differ from that of a file that is no table at all.
  WriteTable("t4(X).txt", {"X", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  // One race of a short name: the rules are too short to be found.
  WriteTable("t5(X).txt", {"X", 5, {{"Abc", "-"}}});
  views_.TableView().Append("before");

  EXPECT_EQ(Compare("t5(X).txt"), "");
  ExpectFailed("t5(X).txt is a war table without rows");
  EXPECT_EQ(Lines(views_.TableView()), std::vector<std::string>{"before"});
}

TEST_F(TurnDifferenceTest, CancelledDialogResetsQuietly) {
  // Switched on beforehand, so that ExpectResets sees the cancelled command switch it off.
  views_.SetSwitch(Workspace::Switch::kMerge, true);
  views_.SetMergeMask("*.*");
  views_.SetDialogAnswer(std::nullopt);

  // Called directly, since Compare always gives the dialog a path. Cancelling has its own outcome
  // and shows no message, unlike a failed comparison.
  const RunResult result = CompareChosenTable(views_, app_);
  EXPECT_EQ(result.outcome, RunOutcome::kCancelled);
  EXPECT_EQ(result.table_path, "");
  EXPECT_TRUE(views_.Messages().empty());
  ExpectResets();
  EXPECT_EQ(views_.MergeFolder(), app_ + "JoinRep/");
}

TEST_F(TurnDifferenceTest, MergeSwitchOnKeepsTheMergeFolderListed) {
  WriteFileWhole(app_ + "JoinRep/a.rep", "x");
  views_.SetSwitch(Workspace::Switch::kMerge, true);
  WriteTable("t4(X).txt", {"X", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("t5(X).txt", {"X", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});

  EXPECT_EQ(Compare("t5(X).txt"), app_ + "X/t4_5(X).txt");
  ExpectResets();
  // The switch is off by now, but the list still shows the merge folder's file and none of the
  // tables.
  EXPECT_EQ(views_.MergeNames(), std::vector<std::string>{"a.rep"});
}

TEST_F(TurnDifferenceTest, WriteFailureEndsTheCommandAtOnce) {
  WriteTable("t4(X).txt", {"X", 4, {{"Alpha", "--"}, {"Bravo", "--"}}});
  WriteTable("t5(X).txt", {"X", 5, {{"Alpha", "W-"}, {"Bravo", "--"}}});
  // The game folder would have to be made inside a plain file.
  WriteFileWhole(root_ + "plain", "");
  views_.SetDialogAnswer(tables_ + "t5(X).txt");

  // "plain" is a file, so the folder plain/X cannot be made. The exception leaves the command
  // before its closing resets and without a message, so telling the user falls to the caller. The
  // tables themselves are good, which puts the failure at the writing step.
  EXPECT_THROW(CompareChosenTable(views_, root_ + "plain/"), FileError);
  EXPECT_TRUE(views_.Messages().empty());
  EXPECT_EQ(views_.SelectedFilter(), 4) << "the resets are skipped";
  EXPECT_EQ(views_.MergeFolder(), app_ + "JoinRep/") << "the merge folder list untouched";
}

}  // namespace
