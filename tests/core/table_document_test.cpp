// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/table/table_document.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/scan/war_matrix.h"
#include "core/workspace/headless_workspace.h"
#include "lib/file_error.h"
#include "lib/ini_file.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// A report loaded, scanned and written as a table into folder, the program folder.
std::string WriteTableOf(HeadlessWorkspace& views, const ScratchFolder& folder,
                         const ReportShape& shape) {
  // The steps build on each other: the report is loaded, the battles scanned, then the table
  // written. Loading is checked with EXPECT because ASSERT cannot be used in a function that
  // returns a value.
  const std::string report = folder.Put("report.rep", ReportBytes(shape));
  EXPECT_TRUE(LoadReport(views, report));
  ScanBattles(views);
  return WriteWarTable(views, folder.Path());
}

// Races named with a letter and a number, all of one length.
std::vector<std::string> NumberedRaces(int count) {
  // Counting from 1000 keeps the names at five characters and makes their order as text the same
  // as their order as numbers.
  std::vector<std::string> races;
  for (int i = 0; i < count; ++i) races.push_back("R" + std::to_string(1000 + i));
  return races;
}

TEST(TableDocumentTest, FiveRaceDocumentByteForByte) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  // The roster is given unsorted and the table must sort it. A mark stands in the row of the first
  // race of a battle, under the number of the second: Cobra, row 3, has W under 1 for Alpha and
  // under 4 for Delta.
  const std::string path =
      WriteTableOf(views, folder,
                   RacesAndBody({"Echoes", "Cobra", "Alpha", "Delta", "Bravo"},
                                {Battle("Alpha", "Bravo"), Battle("Cobra", "Alpha"),
                                 Battle("Cobra", "Delta"), Battle("Echoes", "Cobra")}));
  // The rules are 4 + 6 + 2 * 5 = 20 long. The title has 17 characters, so 3 blanks are left over:
  // one goes before it and two after.
  const std::vector<std::string> expected = {
      "",
      "Races = 5 Planets = 60 Size = 150",
      "Game : Orion Turn = 12",
      "",
      " WAR between Races  ",
      "====================",
      " N  Race   1 2 3 4 5",
      "--------------------",
      "  1 Alpha  - W - - -",
      "  2 Bravo  - - - - -",
      "  3 Cobra  W - - W -",
      "  4 Delta  - - - - -",
      "  5 Echoes - - W - -",
      "====================",
      Utf8ToCp1251(build_config::kAuthorLine),
      Utf8ToCp1251(build_config::kHomePageLine),
      "",
  };
  const std::vector<std::string> document = Lines(views.TableView());
  // Checked with ASSERT because the lines are taken apart by position next. The first line holds
  // the date, which changes from run to run, so only its beginning is compared.
  ASSERT_EQ(document.size(), 18u);
  EXPECT_EQ(std::vector<std::string>(document.begin() + 1, document.end()), expected);
  EXPECT_EQ(document[0].rfind("Date=", 0), 0u) << "date line";
  EXPECT_TRUE(views.TableViewShown());

  EXPECT_EQ(path, folder / "Orion/t12(Orion).txt");
  const std::string saved = Slurp(path);
  EXPECT_EQ(saved, views.TableView().Text());
  // One line end closes the home page line, the other the empty line after it.
  EXPECT_EQ(saved.substr(saved.size() - 4), "\r\n\r\n") << "the empty last line";
  EXPECT_EQ(Slurp(folder / "tumult1.txt"), saved) << "last table";
}

TEST(TableDocumentTest, SettingsInTheirOrderWithTheDocumentsDate) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  WriteTableOf(views, folder, RacesAndBody({"Vega", "Lyra"}));
  const std::string ini = folder / "tumult1.ini";

  LineList settings;
  settings.LoadFromFile(ini);
  std::vector<std::string> keys;
  // Section lines are kept whole and other lines cut at the equals sign, so the order of sections
  // and keys is compared apart from their values.
  for (const std::string& line : Lines(settings)) {
    if (line.empty()) continue;
    keys.push_back(line[0] == '[' ? line : line.substr(0, line.find('=')));
  }
  EXPECT_EQ(keys,
            (std::vector<std::string>{"[INFO]", "Game", "NumTurn", "Races", "Planets", "Size",
                                      "DateIn", "[COMMON]", "Version", "(c)", "http", "e-mail"}));
  EXPECT_EQ(IniReadString(ini, "INFO", "Game", ""), "Orion");
  // The default of -1 would show a missing key, which a default of 12 would hide.
  EXPECT_EQ(IniReadInteger(ini, "INFO", "NumTurn", -1), 12);
  EXPECT_EQ(IniReadString(ini, "INFO", "Races", ""), "2");
  EXPECT_EQ(IniReadString(ini, "INFO", "Planets", ""), "60");
  EXPECT_EQ(IniReadString(ini, "INFO", "Size", ""), "150");
  // The settings must repeat the date of the document's first line; a clock read a second time
  // could give another one.
  EXPECT_EQ("Date=" + IniReadString(ini, "INFO", "DateIn", ""), views.TableView().Get(0));
  EXPECT_EQ(IniReadString(ini, "COMMON", "Version", ""), "1.03   (23.07.2001)");
  EXPECT_EQ(IniReadString(ini, "COMMON", "(c)", ""), Utf8ToCp1251(build_config::kCopyright));
  EXPECT_EQ(IniReadString(ini, "COMMON", "http", ""), Utf8ToCp1251(build_config::kHttp));
  EXPECT_EQ(IniReadString(ini, "COMMON", "e-mail", ""), Utf8ToCp1251(build_config::kEmail));
}

TEST(TableDocumentTest, TitleRulesAndHeading) {
  struct Case {
    const char* name;
    std::vector<std::string> races;
    // Left empty where the title is not checked.
    std::string title;
    // The rules take 4 characters for the number, the longest name but at least 4, and 2 for each
    // race, up to a limit of 255. One race "Ra" gives 4 + 4 + 2 = 10; 123 races of five characters
    // give 4 + 5 + 246 = 255; one race more would give 257 and is cut to 255.
    std::size_t rule;
    std::string heading_end;
  };
  // The blanks around the title are what the rule length leaves over its 17 characters, with the
  // odd one behind it: 18 leaves a single blank after the title, 255 leaves 238, which is 119 on
  // each side. Past 255 the title is not centred at all.
  const Case cases[] = {
      {"one short name: W 4, L 10, the title longer than the rules",
       {"Ra"},
       "WAR between Races",
       10,
       " N  Race 1"},
      {"L 18: no space before the title, one after",
       {"A", "B", "C", "D", "E"},
       "WAR between Races ",
       18,
       "Race 1 2 3 4 5"},
      {"eleven races: the digits go round", NumberedRaces(11), "", 4 + 5 + 22,
       "Race  1 2 3 4 5 6 7 8 9 0 1"},
      {"L 255: still centred", NumberedRaces(123),
       std::string(119, ' ') + "WAR between Races" + std::string(119, ' '), 255,
       "1 2 3 4 5 6 7 8 9 0 1 2 3"},
      {"L 257: rules of 255 and the title alone", NumberedRaces(124), "WAR between Races", 255,
       "0 1 2 3 4"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    HeadlessWorkspace views;
    WriteTableOf(views, folder, RacesAndBody(c.races));
    const LineList& document = views.TableView();
    if (!c.title.empty()) {
      EXPECT_EQ(document.Get(5), c.title) << c.name;
    }
    EXPECT_EQ(document.Get(6), std::string(c.rule, '=')) << c.name;
    EXPECT_EQ(document.Get(8), std::string(c.rule, '-')) << c.name;
    // Counted from the end, since the number of rows varies: the author line, the home page line
    // and the empty line follow this rule.
    EXPECT_EQ(document.Get(document.Count() - 4), std::string(c.rule, '=')) << c.name;
    const std::string heading(document.Get(7));
    EXPECT_EQ(heading.substr(heading.size() - c.heading_end.size()), c.heading_end) << c.name;
    // The heading is not cut as the rules are: with 124 races it has 257 characters over rules of
    // 255. The first name can stand for all because each case uses names of one length.
    EXPECT_EQ(heading.size(), 4 + std::max<std::size_t>(4, c.races[0].size()) + 2 * c.races.size())
        << c.name;
  }
}

TEST(TableDocumentTest, HeadingCountsRosterLinesRowsCountRaces) {
  // A roster line of TABs only has no name: it makes no row but counts in the heading.
  ScratchFolder folder;
  std::string bytes = ReportBytes(RacesAndBody({"Lyra", "TABS", "Vega"}, {Battle("Vega", "Lyra")}));
  // This must match the roster line in the report to the character; if it were not found, replace
  // would throw.
  const std::string tabs_line = " TABS      1.00   3";
  bytes.replace(bytes.find(tabs_line), tabs_line.size(), "\t\t");
  HeadlessWorkspace views;
  ASSERT_TRUE(LoadReport(views, folder.Put("report.rep", bytes)));
  ScanBattles(views);
  WriteWarTable(views, folder.Path());
  const std::vector<std::string> document = Lines(views.TableView());
  // Three roster lines give three column numbers, while the two named races give two rows with two
  // marks each.
  EXPECT_EQ(document[7], " N  Race 1 2 3");
  EXPECT_EQ(document[9], "  1 Lyra - -");
  EXPECT_EQ(document[10], "  2 Vega W -");
  EXPECT_EQ(document.size(), 15u);
}

TEST(TableDocumentTest, EmptyMatrixGivesACompleteDocument) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  ReportShape shape = RacesAndBody({});
  // The player count is set to 3 while the race list stays empty; the heading still numbers no
  // column.
  shape.players = 3;
  WriteTableOf(views, folder, shape);
  const std::vector<std::string> document = Lines(views.TableView());
  // The 13 lines are those a document has around its rows; the one with five races has 18.
  ASSERT_EQ(document.size(), 13u);
  EXPECT_EQ(document[7], " N  Race");
  EXPECT_EQ(document[8], "--------");
  EXPECT_EQ(document[9], "========");
}

TEST(TableDocumentTest, CyrillicNamesStayAsTheyAre) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  // The battle names the races in capitals, the roster does not, so the mark appears only if
  // letter case is ignored for Cyrillic as well, ё included.
  WriteTableOf(views, folder, RacesAndBody({"Ящеры", "Vega", "ёжики"}, {Battle("ЯЩЕРЫ", "ЁЖИКИ")}));
  const std::vector<std::string> document = Utf8Lines(views.TableView());
  EXPECT_EQ(document[9], "  1 Vega  - - -");
  EXPECT_EQ(document[10], "  2 ёжики - - -");
  EXPECT_EQ(document[11], "  3 Ящеры - W -");
}

// Workspace holding a finished matrix of two races for game and turn, as LoadReport leaves them.
void FillMatrix(HeadlessWorkspace& views, const std::string& game, int turn) {
  views.SetFieldText(Workspace::Field::kGame, game);
  views.SetTurn(turn);
  views.SetFieldText(Workspace::Field::kRaces, "2");
  views.SetFieldText(Workspace::Field::kPlanets, "40");
  views.SetFieldText(Workspace::Field::kSize, "100");
  views.RaceList().Append("Lyra");
  views.RaceList().Append("Vega");
  // Before the table is written, this view holds raw rows of the form name, equals sign, marks;
  // writing replaces them with the finished document. A workspace therefore has to be filled again
  // before another write.
  views.TableView().Append("Lyra= - W");
  views.TableView().Append("Vega= - -");
}

TEST(TableDocumentTest, GameNameUnfitForFilesIsMendedOnlyOnDisk) {
  struct Case {
    std::string game;
    std::string path;  // under the program folder
  };
  // Each unfit character becomes one underscore, so the length stays the same. The name ".." must
  // change as well, as it would mean the parent folder, while Cyrillic letters are kept.
  const Case cases[] = {
      {"Big*Bang:7/8?\\", "Big_Bang_7_8__/t7(Big_Bang_7_8__).txt"},
      {"..", "__/t7(__).txt"},
      {"A\x01\x7f", "A__/t7(A__).txt"},
      {Utf8ToCp1251("Звезда"), "Звезда/t7(Звезда).txt"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder;
    HeadlessWorkspace views;
    FillMatrix(views, c.game, 7);
    EXPECT_EQ(WriteWarTable(views, folder.Path()), folder / c.path);
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / c.path)) << c.path;
    EXPECT_EQ(views.TableView().Get(3), "Game : " + c.game + " Turn = 7") << c.path;
    EXPECT_EQ(IniReadString(folder / "tumult1.ini", "INFO", "Game", ""), c.game) << c.path;
    // A slash or backslash left in the name would change which entries appear here, so the top
    // level of the folder is counted too.
    std::size_t entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
      (void)entry;
      ++entries;
    }
    EXPECT_EQ(entries, 3u) << "the game folder, the last table and the settings: " << c.path;
  }
}

TEST(TableDocumentTest, SavingTheSameTurnAgainOverwrites) {
  ScratchFolder folder;
  HeadlessWorkspace first;
  FillMatrix(first, "Orion", 3);
  const std::string path = WriteWarTable(first, folder.Path());
  HeadlessWorkspace second;
  FillMatrix(second, "Orion", 3);
  // The second table must differ from the first, or a save that left the old file in place would
  // pass.
  second.TableView().Put(1, "Vega= W W");
  EXPECT_EQ(WriteWarTable(second, folder.Path()), path);
  EXPECT_EQ(Slurp(path), second.TableView().Text());
}

TEST(TableDocumentTest, FailedSaveLeavesLaterFilesAlone) {
  ScratchFolder folder;
  // A plain file with the game's name keeps the folder from being created, so the first of the
  // three writes fails. The last table and the settings come after it and must not be touched.
  folder.Put("Orion", "a file where the game folder would go");
  folder.Put("tumult1.txt", "earlier table");
  HeadlessWorkspace views;
  FillMatrix(views, "Orion", 3);
  EXPECT_THROW(WriteWarTable(views, folder.Path()), FileError);
  EXPECT_EQ(Slurp(folder / "tumult1.txt"), "earlier table");
  EXPECT_FALSE(std::filesystem::exists(folder / "tumult1.ini"));
}

// The settings file without its DateIn line, which tells when it was written.
std::string SettingsPastDate(const std::filesystem::path& path) {
  std::string kept;
  std::string text = Slurp(path);
  for (std::size_t begin = 0; begin < text.size();) {
    // The end lies just past the line feed, so kept lines keep their line ends; a last line
    // without one runs to the end of the text.
    std::size_t end = text.find('\n', begin);
    end = end == std::string::npos ? text.size() : end + 1;
    if (text.compare(begin, 7, "DateIn=") != 0) kept += text.substr(begin, end - begin);
    begin = end;
  }
  return kept;
}

TEST(TableDocumentTest, HeldCopiesEndAsTheLastPlainWriteLeavesThem) {
  ScratchFolder held_folder;
  ScratchFolder plain_folder;
  // Declared outside the block because its document is compared after the holder is gone.
  HeadlessWorkspace last;
  {
    ProgramFolderCopiesHeld held;
    HeadlessWorkspace first;
    FillMatrix(first, "Orion", 3);
    WriteWarTable(first, held_folder.Path());
    FillMatrix(last, "Orion", 4);
    const std::string path = WriteWarTable(last, held_folder.Path());
    EXPECT_EQ(Slurp(path), last.TableView().Text()) << "the table itself is saved at once";
    EXPECT_FALSE(std::filesystem::exists(held_folder / "tumult1.txt")) << "last table held";
    EXPECT_FALSE(std::filesystem::exists(held_folder / "tumult1.ini")) << "settings held";
    // Two tables were written while held, but only the copies of the second, turn 4, may come out.
    held.WriteHeld();
  }
  HeadlessWorkspace plain;
  FillMatrix(plain, "Orion", 4);
  WriteWarTable(plain, plain_folder.Path());
  EXPECT_EQ(Slurp(held_folder / "tumult1.txt"), last.TableView().Text()) << "the last table's";
  // The two folders are written at different moments, so the date line is left out of the
  // comparison.
  EXPECT_EQ(SettingsPastDate(held_folder / "tumult1.ini"),
            SettingsPastDate(plain_folder / "tumult1.ini"))
      << "the settings a plain write of the last table leaves";
}

TEST(TableDocumentTest, CopiesNotWrittenWhenHeldAreDroppedAndLaterWritesArePlain) {
  ScratchFolder folder;
  {
    // WriteHeld is not called here, so the end of the block must discard the held copies and also
    // end the holding, which the write of turn 5 below then shows.
    ProgramFolderCopiesHeld held;
    HeadlessWorkspace views;
    FillMatrix(views, "Orion", 3);
    WriteWarTable(views, folder.Path());
  }
  EXPECT_FALSE(std::filesystem::exists(folder / "tumult1.txt")) << "dropped with the holder";
  HeadlessWorkspace views;
  FillMatrix(views, "Orion", 5);
  WriteWarTable(views, folder.Path());
  EXPECT_EQ(Slurp(folder / "tumult1.txt"), views.TableView().Text()) << "written, none held";
}

}  // namespace
