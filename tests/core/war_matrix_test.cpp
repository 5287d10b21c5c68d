// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/war_matrix.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/table/document_layout.h"
#include "core/workspace/headless_workspace.h"
#include "lib/file_error.h"
#include "lib/file_mapping.h"
#include "lib/str.h"
#include "tests/support/report_fixture.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// Loads shape's report into fresh views and scans it, as a single run does.
struct Scanned {
  HeadlessWorkspace views;
  // Stays false when LoadReport refuses the report; the table is then not scanned.
  bool loaded = false;
};

// Fills the caller's Scanned in place. The switch is set before the scan because the scan reads it
// for every line, and the scratch folder lasts only for this call.
void LoadAndScan(Scanned& scanned, const ReportShape& shape, bool bombing = true) {
  ScratchFolder folder;
  scanned.views.SetSwitch(Workspace::Switch::kBombing, bombing);
  scanned.loaded = LoadReport(scanned.views, folder.Put("report.rep", ReportBytes(shape)));
  if (scanned.loaded) ScanBattles(scanned.views);
}

TEST(WarMatrixTest, MarksBattlesAndBombings) {
  struct Case {
    const char* name;
    std::vector<std::string> races;
    std::vector<std::string> body;
    bool bombing;
    std::vector<std::string> rows;
  };
  // In an expected row, word 1 is the firing race and the marks follow in row order, so "Vega= W
  // -" says that Vega fired on the first row, Lyra. In " Vega Lyra fires on Deneb : DAMAGED" word
  // 5 is Deneb: only column 1 is marked, and Lyra in word 2 is not taken as bombed.
  const Case cases[] = {
      {"a battle marks row word 1, column word 5",
       {"Lyra", "Vega"},
       {Battle("Vega", "Lyra")},
       true,
       {"Lyra= - -", "Vega= W -"}},
      {"names in another letter case find their rows",
       {"Lyra", "Vega"},
       {Battle("VEGA", "lyra")},
       true,
       {"Lyra= - -", "Vega= W -"}},
      {"Cyrillic names fold too",
       {"Орки", "Ящеры"},
       {Battle("ЯЩЕРЫ", "орки")},
       true,
       {"Орки= - -", "Ящеры= W -"}},
      {"word 5 no race: no battle, and WIPED with races in words 1 and 2 is a bombing",
       {"Lyra", "Vega"},
       {" Vega Lyra fires on Nobody : WIPED"},
       true,
       {"Lyra= - -", "Vega= W -"}},
      {"a battle is never also a bombing",
       {"Deneb", "Lyra", "Vega"},
       {" Vega Lyra fires on Deneb : DAMAGED"},
       true,
       {"Deneb= - - -", "Lyra= - - -", "Vega= W - -"}},
      {"bombings count only while the switch is on",
       {"Lyra", "Vega"},
       {Bombing("Vega", "Lyra")},
       false,
       {"Lyra= - -", "Vega= - -"}},
      {"with the switch off a battle still counts",
       {"Lyra", "Vega"},
       {Battle("Lyra", "Vega")},
       false,
       {"Lyra= - W", "Vega= - -"}},
      {"a race fired on by itself gets its own column",
       {"Lyra", "Vega"},
       {Battle("Vega", "Vega")},
       true,
       {"Lyra= - -", "Vega= - W"}},
      {"ON inside any word, FIRES and the colon anywhere",
       {"Lyra", "Vega"},
       {" Vega Hawk FIRES at Lyra :CONTROL lost"},
       true,
       {"Lyra= - -", "Vega= W -"}},
      {"no colon: no battle",
       {"Lyra", "Vega"},
       {" Vega Hawk-3 fires on Lyra Drone-7 hit"},
       true,
       {"Lyra= - -", "Vega= - -"}},
      {"word 1 no race: nothing",
       {"Lyra", "Vega"},
       {" Fleet of Vega fires on Lyra : hit", " Fleet Lyra DAMAGED"},
       true,
       {"Lyra= - -", "Vega= - -"}},
      {"the mark is not symmetric and marks gather",
       {"Deneb", "Lyra", "Vega"},
       {Battle("Vega", "Lyra"), Battle("Vega", "Lyra"), Bombing("Vega", "Deneb"),
        Battle("Deneb", "Lyra")},
       true,
       {"Deneb= - W -", "Lyra= - - -", "Vega= W W -"}},
      {"of two names equal but for case only the first row is ever found",
       {"Vega 1", "VEGA 2", "Lyra"},
       {Battle("vega", "VEGA"), Battle("Lyra", "Vega"), Battle("VEGA", "Lyra")},
       true,
       {"Lyra= - W -", "Vega= W W -", "VEGA= - - -"}},
  };
  for (const Case& c : cases) {
    // Fresh views for each case, so marks of an earlier case cannot show up in a later table.
    Scanned scanned;
    LoadAndScan(scanned, RacesAndBody(c.races, c.body), c.bombing);
    ASSERT_TRUE(scanned.loaded) << c.name;
    EXPECT_EQ(Utf8Lines(scanned.views.TableView()), c.rows) << c.name;
  }
}

TEST(WarMatrixTest, LoadReportFillsFieldsRacesAndRows) {
  // The roster is given out of order and with mixed case and alphabets, so the lists below show
  // the sorting as well as the filling.
  ReportShape shape = RacesAndBody({"Zeta", "ящеры", "Altair", "Ёж"});
  shape.game = "Big";
  shape.turn = 7;
  shape.size = 200;
  shape.planets = 150;
  shape.players = 3;
  Scanned scanned;
  LoadAndScan(scanned, shape);
  ASSERT_TRUE(scanned.loaded);
  HeadlessWorkspace& views = scanned.views;
  EXPECT_EQ(views.FieldText(Workspace::Field::kGame), "Big");
  EXPECT_EQ(views.Turn(), 7);
  // The field shows the number of players given in the header, 3, and not the four names of the
  // roster.
  EXPECT_EQ(views.FieldText(Workspace::Field::kRaces), "3");
  EXPECT_EQ(views.FieldText(Workspace::Field::kPlanets), "150");
  EXPECT_EQ(views.FieldText(Workspace::Field::kSize), "200");
  EXPECT_EQ(Utf8Lines(views.RaceList()),
            (std::vector<std::string>{"Altair      1.00   3", "Zeta      1.00   3",
                                      "Ёж      1.00   3", "ящеры      1.00   3"}))
      << "sorted without regard to case, Ё among the Cyrillic letters";
  EXPECT_EQ(Utf8Lines(views.TableView()),
            (std::vector<std::string>{"Altair= - - - -", "Zeta= - - - -", "Ёж= - - - -",
                                      "ящеры= - - - -"}));
  EXPECT_FALSE(views.TableViewShown()) << "hidden until the document is rendered";
  // The body is empty here, so these lines are the header and roster: the view keeps the whole
  // report.
  EXPECT_EQ(views.ReportView().Count(), 12u);
}

TEST(WarMatrixTest, NoReportLeavesEverythingButTheReportView) {
  ScratchFolder folder;
  HeadlessWorkspace views;
  // Fills the views as an earlier run would leave them, so that the checks below can tell an
  // untouched view from one that was cleared.
  views.TableView().Append("Old= -");
  views.RaceList().Append("Old");
  views.SetFieldText(Workspace::Field::kGame, "Earlier");
  const std::string no_header = folder.Put("notes.txt", "Just some notes\r\nabout nothing\r\n");
  EXPECT_FALSE(LoadReport(views, no_header));
  // The text goes into the report view even though the load returns false; table, race list and
  // fields keep their old contents.
  EXPECT_EQ(Lines(views.ReportView()),
            (std::vector<std::string>{"Just some notes", "about nothing"}));
  EXPECT_EQ(Lines(views.TableView()), std::vector<std::string>{"Old= -"});
  EXPECT_EQ(Lines(views.RaceList()), std::vector<std::string>{"Old"});
  EXPECT_EQ(views.FieldText(Workspace::Field::kGame), "Earlier");
  EXPECT_TRUE(views.TableViewShown());

  EXPECT_FALSE(LoadReport(views, folder.Put("empty.rep", "")));
  // A file that cannot be read throws, while one that is read but holds no report only returns
  // false.
  EXPECT_THROW(LoadReport(views, folder / "missing.rep"), FileError);
}

TEST(WarMatrixTest, EmptyRosterGivesNoRowsAndWidthFour) {
  ReportShape shape = RacesAndBody({}, {Battle("Vega", "Lyra")});
  shape.players = 2;
  Scanned scanned;
  LoadAndScan(scanned, shape);
  ASSERT_TRUE(scanned.loaded);
  EXPECT_EQ(scanned.views.TableView().Count(), 0u);
  // With no rows there is no name to measure, and the width falls back to 4. The battle in the
  // body finds no row to mark.
  EXPECT_EQ(RaceNameWidth(scanned.views), 4);
}

TEST(WarMatrixTest, RosterPastTheLimitIsRefusedBeforeItsRows) {
  std::vector<std::string> races;
  // The <= makes kMaxRaces + 1 names, the smallest roster that is refused.
  for (std::size_t i = 0; i <= kMaxRaces; ++i) races.push_back("R" + std::to_string(i));
  Scanned scanned;
  LoadAndScan(scanned, RacesAndBody(races));
  EXPECT_FALSE(scanned.loaded);
  EXPECT_EQ(scanned.views.Messages(), std::vector<std::string>{TooManyRacesMessage(kMaxRaces + 1)});
  EXPECT_EQ(scanned.views.TableView().Count(), 0u) << "no rows built";
  // Spells the message out with its numbers, which also pins the limit at 10000; the check above
  // would pass with any limit.
  EXPECT_EQ(TooManyRacesMessage(10001),
            "The report lists 10001 races; a war table holds at most 10000: no war table written");
}

TEST(WarMatrixTest, GaugeRoundsHalvesToEven) {
  // 12 lines of header and roster would give other steps; the body makes the report 8 lines.
  ScratchFolder folder;
  HeadlessWorkspace views;
  ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(RacesAndBody({"Vega"})))));
  views.ReportView().SetText("1\n2\n3\n4\n5\n6\n7\n8\n");
  ScanBattles(views);
  // Each line adds 12.5: 12.5 goes down to 12 and 37.5 up to 38, both to the even side. The second
  // 100 is the one shown when the scan ends.
  EXPECT_EQ(views.GaugeHistory(Workspace::Gauge::kLineScan),
            (std::vector<int>{0, 12, 25, 38, 50, 62, 75, 88, 100, 100}));
  EXPECT_FALSE(views.GaugeShown(Workspace::Gauge::kLineScan));
}

// Runs an action at the n-th yield, as a window handler running in the middle of a scan would.
class YieldingViews : public HeadlessWorkspace {
 public:
  using HeadlessWorkspace::HeadlessWorkspace;
  // The base runs first, so YieldCount already includes this yield when it is compared. The count
  // passes at_ once, so the action runs once.
  void Yield() override {
    HeadlessWorkspace::Yield();
    if (YieldCount() == at_ && action_) action_();
  }
  // Counts from the present moment, so yields made before the call, for instance while loading, do
  // not matter. At(1) acts at the next yield.
  void At(long long yield, std::function<void()> action) {
    at_ = YieldCount() + yield;
    action_ = std::move(action);
  }

 private:
  // No count is negative, so -1 means that no action is waiting.
  long long at_ = -1;
  std::function<void()> action_;
};

// The gauge values a scan shows when line k of the scan finds counts[k] lines in the report: 0,
// each change of 100 * done / count rounded (a half to the even side), and 100 at the end.
std::vector<int> ExpectedGauge(const std::vector<std::size_t>& counts) {
  std::vector<int> history = {0};
  int shown = 0;
  for (std::size_t done = 1; done <= counts.size(); ++done) {
    const std::size_t count = counts[done - 1];
    const std::size_t scaled = 100 * done;
    int percent = static_cast<int>(scaled / count);
    const std::size_t twice_rest = 2 * (scaled % count);
    if (twice_rest > count || (twice_rest == count && percent % 2 == 1)) ++percent;
    if (percent != shown) history.push_back(shown = percent);
  }
  // Added even if the last line already showed 100, so a scan of one line gives 0, 100, 100.
  history.push_back(100);
  return history;
}

TEST(WarMatrixTest, GaugeTellsEveryChangeOfThePercentage) {
  ScratchFolder folder;
  for (const std::size_t lines : {1, 2, 3, 7, 99, 100, 101, 199, 200, 201, 250, 1001, 12345}) {
    HeadlessWorkspace views;
    ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(RacesAndBody({"Vega"})))));
    views.ReportView().SetText(std::string(lines, '\n'));
    ScanBattles(views);
    EXPECT_EQ(views.GaugeHistory(Workspace::Gauge::kLineScan),
              ExpectedGauge(std::vector<std::size_t>(lines, lines)))
        << lines << " lines";
  }
}

TEST(WarMatrixTest, BombingSwitchIsReadForEveryLine) {
  ScratchFolder folder;
  YieldingViews views;
  ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(RacesAndBody({"Lyra", "Vega"})))));
  views.ReportView().SetText(
      Utf8ToCp1251(Bombing("Vega", "Lyra") + "\n" + Bombing("Lyra", "Vega")));
  // The switch goes off after the first line, so Vega's bombing is marked and Lyra's is not. A
  // scan that read the switch once at the start would mark both.
  views.At(1, [&views] { views.SetSwitch(Workspace::Switch::kBombing, false); });
  ScanBattles(views);
  EXPECT_EQ(Lines(views.TableView()), (std::vector<std::string>{"Lyra= - -", "Vega= W -"}));
}

TEST(WarMatrixTest, GaugeFollowsAReportReplacedDuringTheScan) {
  ScratchFolder folder;
  for (const std::size_t later : {30, 60, 150, 400}) {
    YieldingViews views;
    ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(RacesAndBody({"Vega"})))));
    views.ReportView().SetText(std::string(200, '\n'));
    // From line 57 on the report holds later lines; fewer than that end the scan there.
    views.At(56, [&views, later] { views.ReportView().SetText(std::string(later, '\n')); });
    ScanBattles(views);
    std::vector<std::size_t> counts(56, 200);
    for (std::size_t done = 57; done <= later; ++done) counts.push_back(later);
    EXPECT_EQ(views.GaugeHistory(Workspace::Gauge::kLineScan), ExpectedGauge(counts))
        << later << " lines later";
  }
}

TEST(WarMatrixTest, ReportReplacedDuringAScanIsFollowed) {
  // Replaced after the first line: the new report's battle (fourth line) is marked, the old
  // one's (third line) is not.
  ScratchFolder folder;
  YieldingViews views;
  ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(RacesAndBody({"Lyra", "Vega"})))));
  views.ReportView().SetText(Utf8ToCp1251("x\nx\n" + Battle("Lyra", "Vega") + "\nx"));
  views.At(1, [&views] {
    views.ReportView().SetText(Utf8ToCp1251("x\nx\nx\n" + Battle("Vega", "Lyra")));
  });
  ScanBattles(views);
  EXPECT_EQ(Lines(views.TableView()), (std::vector<std::string>{"Lyra= - -", "Vega= W -"}));
}

TEST(WarMatrixTest, AMappedReportCutShortDuringTheScanKeepsWhatItStillHolds) {
  // Another program shrinks the report while it is scanned: the lines past its new end read as
  // zeros, so the battle there is not marked, and the run goes on.
  ScratchFolder folder;
  // Two filler lines of this length put the second battle more than 16384 bytes into the file.
  // Cutting the file to 8192 bytes therefore removes it, while the header, the roster and the
  // first battle stay.
  const std::string filler(8192, 'x');
  const std::string path = folder.Put(
      "r.rep", ReportBytes(RacesAndBody({"Lyra", "Vega"}, {Battle("Lyra", "Vega"), filler, filler,
                                                           Battle("Vega", "Lyra")})));
  // Only a mapped report is tested: its lines are read from the file itself during the scan, so
  // shrinking the file reaches them.
  YieldingViews views(ReportHold::kMapped);
  ASSERT_TRUE(LoadReport(views, path));
  views.At(1, [&path, &filler] { std::filesystem::resize_file(path, filler.size()); });
  ScanBattles(views);
  EXPECT_EQ(Lines(views.TableView()), (std::vector<std::string>{"Lyra= - W", "Vega= - -"}));
  EXPECT_TRUE(FileMapping::PagesLost());
}

TEST(WarMatrixTest, TableReplacedDuringAScanIsFollowed) {
  ScratchFolder folder;
  YieldingViews views;
  ASSERT_TRUE(LoadReport(views, folder.Put("r.rep", ReportBytes(RacesAndBody({"Lyra", "Vega"})))));
  views.ReportView().SetText(Utf8ToCp1251(Battle("Vega", "Lyra") + "\n" + Battle("Lyra", "Vega")));
  // Drops both rows after the first battle has been marked and puts back a single one. The first
  // mark goes with the old rows, and none may be written into the new row.
  views.At(1, [&views] {
    views.TableView().Clear();
    views.TableView().Append("Lyra= - - -");
  });
  ScanBattles(views);
  EXPECT_EQ(Lines(views.TableView()), std::vector<std::string>{"Lyra= - - -"})
      << "Vega's row is gone, so the second battle finds no column";
}

TEST(WarMatrixTest, MoreThan254RacesEachGetRowAndColumn) {
  std::vector<std::string> races;
  // Starting at 1000 gives every name four digits, so sorting by text keeps the order of the
  // numbers and R1299 is row 299.
  for (int i = 0; i < 300; ++i) races.push_back("R" + std::to_string(1000 + i));
  Scanned scanned;
  LoadAndScan(scanned, RacesAndBody(races, {Battle("R1000", "R1299"), Battle("R1299", "R1298")}));
  ASSERT_TRUE(scanned.loaded);
  const LineList& table = scanned.views.TableView();
  ASSERT_EQ(table.Count(), 300u);
  std::string first = "R1000=";
  // The target R1299 has index 299, the last column. An index kept in one byte would come out as
  // 43 and put the mark there.
  for (int i = 0; i < 300; ++i) first += i == 299 ? " W" : " -";
  EXPECT_EQ(table.Get(0), first);
  // R1299 fired on R1298, the last column but one, so its row ends in a mark and an empty cell.
  EXPECT_EQ(table.Get(299).substr(table.Get(299).size() - 3), "W -");
}

// The scan as the plain steps give it: each line upper-cased, words taken with GetWord, rows
// looked up with IndexOfName, marks set with SetWord.
void PlainScan(LineList& table, const LineList& report, bool bombing) {
  // Gives the table row of the race in word n, or a negative number when the line has too few
  // words or the name has no row.
  const auto row_of = [&table](const std::string& line, int n) -> std::int64_t {
    std::string word;
    if (!GetWord(kTabSpace, line, n, word)) return -1;
    TrimSpaces(word);
    return table.IndexOfName(word);
  };
  // Words count from 1 and word 1 of a row is the race name, so column 0 is word 2 and column b is
  // word b + 2.
  const auto mark = [&table](std::int64_t a, std::int64_t b) {
    table.Put(static_cast<std::size_t>(a),
              SetWord(kSpaceEquals, table.Get(static_cast<std::size_t>(a)),
                      static_cast<std::int32_t>(b + 2), "W"));
  };
  for (std::size_t i = 0; i < report.Count(); ++i) {
    const std::string line(report.Get(i));
    std::string upper = line;
    UpCaseText(upper);
    const auto has = [&upper](const char* word) { return upper.find(word) != std::string::npos; };
    bool battle = false;
    // These are plain searches in the upper-cased line, so "upon" counts for ON and "x:" for the
    // colon. Words for the rows are taken from the line as written.
    if (has("FIRES") && has("ON") && has(":")) {
      const std::int64_t a = row_of(line, 1);
      const std::int64_t b = a < 0 ? -1 : row_of(line, 5);
      if (a >= 0 && b >= 0) {
        mark(a, b);
        // Set only when both races are found. A line with FIRES whose word 5 is no race therefore
        // goes on to the bombing test, while a marked battle does not.
        battle = true;
      }
    }
    if (!battle && bombing && (has("DAMAGED") || has("WIPED"))) {
      const std::int64_t a = row_of(line, 1);
      const std::int64_t b = a < 0 ? -1 : row_of(line, 2);
      if (a >= 0 && b >= 0) mark(a, b);
    }
  }
}

TEST(WarMatrixTest, ScanMarksWhatThePlainStepsMark) {
  const std::vector<std::string> races = {"Vega", "Lyra", "Орки",    "Ящеры",
                                          "Ёж",   "ѓлаз", "Foo=Bar", "Deneb"};
  // Mixes races in several letter cases, key words whole and inside others, separators and names
  // of no race, so random lines hit both rules and their near misses.
  const std::vector<std::string> words = {
      "Vega",    "VEGA",    "vega",  "lyra",  "ОРКИ",   "ящеры", "ёж",   "ЃЛАЗ", "Foo=Bar",
      "Foo",     "Deneb",   "fires", "FiReS", "on",     "ON",    "upon", ":",    "x:",
      "DAMAGED", "damaged", "wiped", "WIPED", "Nobody", "\t",    "-",    "="};
  // A fixed seed gives the same 4000 lines on every run, so a difference can be found again.
  std::mt19937 random(20011);
  std::vector<std::string> body;
  for (int line = 0; line < 4000; ++line) {
    std::string text = " ";
    // One to eight words: lines of fewer than five have no word 5 and test the missing word as
    // well.
    const int count = 1 + static_cast<int>(random() % 8);
    for (int w = 0; w < count; ++w) {
      const std::string& word = words[random() % words.size()];
      text += word + (random() % 4 == 0 ? "\t" : " ");
    }
    body.push_back(text);
  }
  for (const bool bombing : {true, false}) {
    Scanned scanned;
    LoadAndScan(scanned, RacesAndBody(races, body), bombing);
    ASSERT_TRUE(scanned.loaded);

    // The plain scan works on its own load of the same report, so marks of the tested scan cannot
    // reach it. It gets bombing as an argument and needs no switch.
    HeadlessWorkspace plain;
    ScratchFolder folder;
    ASSERT_TRUE(LoadReport(plain, folder.Put("r.rep", ReportBytes(RacesAndBody(races, body)))));
    PlainScan(plain.TableView(), plain.ReportView(), bombing);
    EXPECT_EQ(Lines(scanned.views.TableView()), Lines(plain.TableView())) << "bombing " << bombing;
  }
}

}  // namespace
