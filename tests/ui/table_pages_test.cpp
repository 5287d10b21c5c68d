// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/table_pages.h"

#include "core/export/war_export.h"
#include "core/export/war_output.h"
#include "core/messages.h"
#include "core/picture/saved_table_picture.h"
#include "core/picture/strength_chart_svg.h"
#include "core/program_folder.h"
#include "lib/cp1251.h"
#include "lib/file_error.h"
#include "lib/files.h"
#include "tests/core/strength_values_fixture.h"
#include "tests/ui/game_fixture.h"
#include "ui/graph_page.h"
#include "ui/history_page.h"
#include "ui/hover_texts.h"
#include "ui/main_window.h"
#include "ui/news_page.h"
#include "ui/pages_context.h"
#include "ui/strength_page.h"
#include "ui/table_hover.h"
#include "ui/war_painter.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProcess>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QThreadPool>
#include <QToolButton>

#include <atomic>
#include <chrono>
#include <cmath>
#include <latch>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace tumult;

namespace {

// Text lines are counted from 0 here, as QTextDocument numbers its blocks.
constexpr int kHeadingLine = 7;  // of a saved table: the column digits
constexpr int kBodyLine = 9;     // its first race row
constexpr int kNameWidth = 6;    // "Altair"

QString U(const char8_t* text) { return QString::fromUtf8(text); }

// Sirius, turns 2, 4, 5 and 6 of four races: Deneb fires on Altair in turn 2 and again from
// turn 5 on, Altair on Deneb in turns 4 and 5, Vega on Deneb throughout; in turn 6 Vega on
// itself and Орки on Vega.
std::vector<SavedTable> Sirius() {
  // Row r of marks belongs to names[r], and character c of it stands for fire on race c. So "-W--"
  // in row 2 is Vega on Deneb. The last name is Орки in CP1251, the encoding of the saved tables.
  const auto table = [](int turn, std::vector<std::string> marks) {
    SavedTable saved;
    saved.game = "Sirius";
    saved.turn = turn;
    const char* names[] = {"Altair", "Deneb", "Vega", "\xCE\xF0\xEA\xE8"};
    for (std::size_t r = 0; r < 4; ++r) saved.rows.push_back({names[r], marks[r]});
    return saved;
  };
  // Turn 3 is left out, so tests can tell a turn that was never saved from a saved turn without
  // fire. Turn 6 comes last because Home keeps the path of the last table it saves.
  return {table(2, {"----", "W---", "-W--", "----"}), table(4, {"-W--", "----", "-W--", "----"}),
          table(5, {"-W--", "W---", "-W--", "----"}), table(6, {"----", "W---", "-WW-", "--W-"})};
}

// A program folder holding Sirius, named to the window through $TUMULT1_HOME.
class Home {
 public:
  // Declare a Home before the window in a test: the variable is then set when the window is built,
  // and the folder is removed only after the window is gone.
  Home() {
    qputenv("TUMULT1_HOME", QFile::encodeName(dir_.path()));
    for (const SavedTable& table : Sirius()) last_table_ = SaveTable(Folder(), table);
  }
  std::string Folder() const { return QFile::encodeName(dir_.path()).toStdString() + "/"; }
  const std::string& LastTable() const { return last_table_; }

 private:
  QTemporaryDir dir_;
  std::string last_table_;
};

FireSource VegaOnDeneb() {
  FireSource source;
  source.report = "sirius_t6.rep";
  source.owner = "Vega";
  // The count is 2 although only one evidence line follows, so a tooltip has to take the number
  // from here and not from the length of the list.
  source.lines = 2;
  source.evidence = {{31, " Vega  Hawk-3  fires on  Deneb  Drone-7 : 3 shots"}};
  return source;
}

// The context of Sirius' turn 6 as its tables tell it, with a log that holds the turn and its
// evidence of Vega on Deneb.
GameContext SiriusContext(const std::string& app_folder) {
  GameContext context = ReadGameContext(app_folder, "Sirius", 6);
  context.logged = LoggedTurn({{"Vega", "Deneb", VegaOnDeneb()}}, true);
  return context;
}

// Waits until pages show the story of the table last read (or gave up on it).
bool StoryArrived(const TablePages& pages) {
  return QTest::qWaitFor([&pages] { return !pages.Waiting(); }, 20000);
}

// Every read started has ended off the window's thread, and what it sent has arrived.
void AllReadsEnded() {
  QThreadPool::globalInstance()->waitForDone();
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A context reader held back until its gate opens (at the latest when the gate goes).
class Gate {
 public:
  ~Gate() { Open(); }
  void Open() {
    if (!open_) latch_->count_down();
    open_ = true;
  }
  // reader, run once the gate is open.
  TablePages::ContextReader Hold(TablePages::ContextReader reader) const {
    return [latch = latch_, reader](const std::string& app, const std::string& game,
                                    std::int32_t turn) {
      latch->wait();
      return reader(app, game, turn);
    };
  }

 private:
  std::shared_ptr<std::latch> latch_ = std::make_shared<std::latch>(1);
  bool open_ = false;
};

// The pages on their own, beside a table view showing the document, as the window holds them.
class Pages {
 public:
  // Shows the last table of home; waits for its story unless told not to.
  explicit Pages(const Home& home, TablePages::ContextReader reader = SiriusReader(),
                 bool wait = true)
      : pages_(new TablePages(&tabs_, view_)) {
    tabs_.addTab(view_, QStringLiteral("table"));
    view_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));  // as the window's table view
    tabs_.resize(900, 600);
    tabs_.show();
    document_.LoadFromFile(home.LastTable());
    view_->setPlainText(AsText(document_));
    pages_->SetContextReader(std::move(reader));
    pages_->Show(home.Folder(), document_);
    if (wait && !StoryArrived(*pages_)) qFatal("the pages' story did not arrive");
  }
  // Turn 6 as SiriusContext tells it, the other turns as their tables alone.
  static TablePages::ContextReader SiriusReader() {
    return [](const std::string& app, const std::string& game, std::int32_t turn) {
      return turn == 6 ? SiriusContext(app) : TableAloneContext(app, game, turn);
    };
  }
  TablePages& operator*() { return *pages_; }
  TablePages* operator->() { return pages_; }
  QPlainTextEdit* View() { return view_; }
  QTabWidget& Tabs() { return tabs_; }
  LineList& Document() { return document_; }

  // A CP1251 byte becomes one character, so a column counted in the saved table is the same column
  // in the view, Russian names included.
  static QString AsText(const LineList& document) {
    QStringList lines;
    for (std::size_t i = 0; i < document.Count(); ++i)
      lines << QString::fromStdString(Cp1251ToUtf8(document.Get(i)));
    return lines.join(QLatin1Char('\n'));
  }

 private:
  // The tab widget becomes the parent of the view through addTab and deletes it, so the view is a
  // plain pointer.
  QTabWidget tabs_;
  QPlainTextEdit* view_ = new QPlainTextEdit;
  LineList document_;
  TablePages* pages_;
};

// Where the table view draws character column of text line line, in its viewport.
QPoint CharacterAt(QPlainTextEdit* view, int line, int column) {
  const QTextBlock block = view->document()->findBlockByNumber(line);
  QTextCursor cursor(block);
  cursor.setPosition(block.position() + column);
  // cursorRect gives the left edge of the character in viewport coordinates. Half the character's
  // width is added below, so that the point lies inside it and not on the border with its
  // neighbour.
  const QRect rect = view->cursorRect(cursor);
  const QChar shown = block.text().at(column);
  return {rect.left() + QFontMetrics(view->font()).horizontalAdvance(shown) / 2, rect.center().y()};
}

// The character column of race column's mark in a row of the table.
int MarkColumn(int column) { return 4 + kNameWidth + 2 * column + 1; }

// sendEvent delivers the move before it returns, so a test can check the highlight on the next
// line, wherever the real pointer is.
void MovePointer(QWidget* widget, QPoint at) {
  QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(widget->mapToGlobal(at)), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(widget, &move);
}

std::string ReadBack(const std::string& path) { return ReadFileBytes(path); }

// Runs the built tumult1-cli with args; gives its exit status (-1: it did not run to its end).
int RunCommandLine(const QStringList& args) {
  QProcess cli;
  cli.start(QStringLiteral(TUMULT1_CLI), args);
  if (!cli.waitForFinished(60000) || cli.exitStatus() != QProcess::NormalExit) return -1;
  return cli.exitCode();
}

}  // namespace

class TablePagesTest : public QObject {
  Q_OBJECT

 private slots:
  void WindowAppendsThePagesAfterItsOwn() {
    const Home home;
    TForm1 form({});
    auto* tabs = form.findChild<QTabWidget*>(QStringLiteral("TN1"));
    QStringList captions;
    for (int i = 0; i < tabs->count(); ++i) captions << tabs->tabText(i);
    QCOMPARE(captions, QStringList({U(u8"Таблица"), U(u8"Отчет"), U(u8"Расы"), U(u8"Граф"),
                                    U(u8"История"), U(u8"Новости"), U(u8"Силы")}));
  }

  void GraphShowsTheRestoredLastTable() {
    const Home home;
    WriteFileWhole(home.Folder() + "tumult1.txt", ReadBack(home.LastTable()));
    TForm1 form({});
    QTRY_VERIFY(form.Pages().HasTable());
    const GraphPage* graph = form.Pages().Graph();
    // Turn 6 against turn 5: four arrows (none mutual) and Altair's ended fire on Deneb.
    QCOMPARE(graph->DrawnRaces(), 4);
    QCOMPARE(graph->DrawnLines(), 5);
    QCOMPARE(form.Pages().Picture().previous_turn, std::optional<std::int32_t>(5));
  }

  void PagesReadTheGamesOwnFolder() {
    // a_b keeps its folder; a*b, of the same folder name, saved its tables into a numbered one.
    const Home home;
    const auto put = [&](const std::string& folder, const SavedTable& table) {
      ForceFolders(home.Folder() + folder);
      const std::string path = home.Folder() + folder + TableFileName(table.game, table.turn);
      WriteFileWhole(path, FileText(WarTableLines(table)));
      return path;
    };
    put("a_b/", {"a_b", 5, {{"Altair", "--"}, {"Deneb", "--"}}});
    put("a_b/", {"a_b", 6, {{"Altair", "--"}, {"Deneb", "--"}}});
    put("a_b (2)/", {"a*b", 5, {{"Vega", "-W"}, {"Lyra", "--"}}});
    const std::string table = put("a_b (2)/", {"a*b", 6, {{"Vega", "-W"}, {"Lyra", "W-"}}});
    WriteFileWhole(home.Folder() + "tumult1.txt", ReadBack(table));
    TForm1 form({});
    QTRY_VERIFY(form.Pages().HasTable());
    QVERIFY(StoryArrived(form.Pages()));
    QCOMPARE(form.Pages().Picture().game, std::string("a*b"));
    QCOMPARE(form.Pages().Picture().previous_turn, std::optional<std::int32_t>(5));
    QCOMPARE(form.Pages().History()->Timeline()->KnownTurns(), std::vector<std::int32_t>({5, 6}));
    QCOMPARE(form.Pages().News()->Lines().value(0), U(u8"a*b: ход 6 после хода 5"));
  }

  void GraphFollowsEveryRun() {
    const Home home;
    TForm1 form({std::string(TUMULT_SAMPLES) + "/nebula_t12.rep"});
    form.show();
    // The report is worked through after the window is shown, so the test runs the event loop
    // until start-up is over and a table has arrived.
    QTRY_VERIFY_WITH_TIMEOUT(form.StartupDone() && form.Pages().HasTable(), 20000);
    const TablePages& pages = form.Pages();
    QCOMPARE(pages.Picture().game, std::string("Nebula"));
    // Nebula's table: eight races, eight "W", two pairs firing on each other, no turn 11.
    QCOMPARE(pages.Graph()->DrawnRaces(), 8);
    // Two races firing on each other share one line: the two pairs use up four of the eight marks
    // and give 2 lines, the other four marks give 4, together 6. With no earlier turn there is no
    // ended fire to add.
    QCOMPARE(pages.Graph()->DrawnLines(), 6);
  }

  void PagesTellTheStoryOfEveryRun() {
    const Home home;
    // Nebula's turn 11 saved before, with Vega already firing on Deneb.
    SavedTable turn11;
    turn11.game = "Nebula";
    turn11.turn = 11;
    for (const char* name :
         {"Altair", "Deneb", "Lyra", "Vega", "Zeta", "\xCA\xE5\xED\xF2\xE0\xE2\xF0\xFB",
          "\xCE\xF0\xEA\xE8", "\xDF\xF9\xE5\xF0\xFB"})
      turn11.rows.push_back({name, "--------"});
    turn11.rows[3].marks = "-W------";
    SaveTable(home.Folder(), turn11);
    TForm1 form({std::string(TUMULT_SAMPLES) + "/nebula_t12.rep"});
    form.show();
    QTRY_VERIFY_WITH_TIMEOUT(form.StartupDone() && form.Pages().HasTable(), 20000);
    const TablePages& pages = form.Pages();
    QCOMPARE(pages.Picture().previous_turn, std::optional<std::int32_t>(11));
    const QStringList news = pages.News()->Lines();
    QCOMPARE(news.value(0), U(u8"Nebula: ход 12 после хода 11"));
    QVERIFY2(news.contains(U(u8"раса Altair открыла огонь по расе Zeta")),
             qPrintable(news.join('|')));
    QVERIFY(!news.contains(U(u8"раса Vega открыла огонь по расе Deneb")));
    const HistoryTimeline* timeline = pages.History()->Timeline();
    QCOMPARE(timeline->KnownTurns(), std::vector<std::int32_t>({11, 12}));
    QCOMPARE(timeline->Rows(), 8);  // the eight "W" of turn 12, Vega's on Deneb since 11
  }

  void GraphDrawsTheRacesAndTheirBlocs() {
    const Home home;
    Pages pages(home);
    pages.Tabs().setCurrentWidget(pages->Graph());
    const WarLayout* layout = pages->Graph()->Layout();
    QVERIFY(layout != nullptr);
    // Altair and Vega both fire on Deneb and not on each other: an inferred bloc.
    QCOMPARE(pages->Picture().blocs, std::vector<std::vector<int>>({{0, 2}}));
    GraphCanvas* canvas = pages->Graph()->Canvas();
    const QImage drawn = canvas->grab().toImage();
    for (const int race : {0, 1, 2, 3}) {
      const NodeShape& node = layout->nodes[static_cast<std::size_t>(race)];
      // The layout has its own units; the canvas scale turns them into widget pixels.
      const QPointF centre = QPointF(node.centre.x, node.centre.y) * canvas->Scale();
      QCOMPARE(drawn.pixelColor(centre.toPoint()), LayoutColour(node.fill));
    }
    // Altair and Vega share a colour as members of one bloc, while Deneb outside it has another.
    QVERIFY(layout->nodes[0].fill == layout->nodes[2].fill);
    QVERIFY(layout->nodes[0].fill != layout->nodes[1].fill);
    // The grab above has painted the canvas once, so the drawn picture must now be kept for the
    // next paint.
    QVERIFY(pages->Graph()->Canvas()->Cached());
  }

  void PointerOverARaceHighlightsItsLines() {
    const Home home;
    Pages pages(home);
    pages.Tabs().setCurrentWidget(pages->Graph());
    GraphCanvas* canvas = pages->Graph()->Canvas();
    const WarLayout& layout = *pages->Graph()->Layout();
    // Altair's two lines are the fire from Deneb and its own fire on Deneb that ended after turn
    // 5: an ended line is highlighted too. Орки has only its line to Vega.
    struct Case {
      int race, lines;
    } cases[] = {{2, 3}, {0, 2}, {3, 1}};  // Vega: on Deneb, on itself, from Орки
    for (const Case& c : cases) {
      const Point centre = layout.nodes[static_cast<std::size_t>(c.race)].centre;
      MovePointer(canvas, (QPointF(centre.x, centre.y) * canvas->Scale()).toPoint());
      QCOMPARE(canvas->HighlightedRace(), c.race);
      QCOMPARE(canvas->HighlightedLines(), c.lines);
    }
    // A point in the corner, away from every race, has to clear the highlight.
    MovePointer(canvas, QPoint(2, 2));
    QCOMPARE(canvas->HighlightedRace(), -1);
  }

  void GraphFitsThePageOrShowsItsOwnSize() {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
    std::string last;
    for (const SavedTable& table : GeneratedGame("Orion", 120, {1, 2}))
      last = SaveTable(folder, table);
    QTabWidget tabs;
    QPlainTextEdit* view = new QPlainTextEdit;
    tabs.addTab(view, QStringLiteral("table"));
    TablePages pages(&tabs, view);
    tabs.resize(700, 500);
    tabs.setCurrentWidget(pages.Graph());
    tabs.show();
    LineList document;
    document.LoadFromFile(last);
    pages.Read(folder, document);
    QVERIFY(StoryArrived(pages));
    const QWidget* viewport = pages.Graph()->findChild<QScrollArea*>()->viewport();
    const GraphCanvas* canvas = pages.Graph()->Canvas();
    QVERIFY(canvas->Scale() < 1);
    QVERIFY(canvas->width() <= viewport->width());
    pages.Graph()->SetFitted(false);
    QCOMPARE(canvas->Scale(), 1.0);
    QCOMPARE(canvas->width(), int(std::ceil(pages.Graph()->Layout()->width)));
  }

  void HistoryShowsThePeriodsOfEveryPair() {
    const Home home;
    Pages pages(home);
    pages.Tabs().setCurrentWidget(pages->History());
    const HistoryTimeline* timeline = pages->History()->Timeline();
    QCOMPARE(timeline->KnownTurns(), std::vector<std::int32_t>({2, 4, 5, 6}));
    QCOMPARE(timeline->Rows(), 5);
    QCOMPARE(timeline->RowCaption(4), U(u8"Орки -> Vega"));
    // A bar is a run of turns with fire. Deneb on Altair (row 1) has two, because turn 4 was saved
    // without it. Vega on Deneb (row 2) has a single bar from 2 to 6, because turn 3 was never
    // saved and so says nothing. A bar is ongoing if it reaches turn 6, the last one.
    struct Expected {
      int row;
      std::int32_t from, to;
      bool ongoing;
    } expected[] = {{0, 4, 5, false}, {1, 2, 2, false}, {1, 5, 6, true},
                    {2, 2, 6, true},  {3, 6, 6, true},  {4, 6, 6, true}};
    // Compared first, since the loop indexes the bars by the length of the expected list.
    QCOMPARE(timeline->Bars().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
      const TimelineBar& bar = timeline->Bars()[i];
      QCOMPARE(bar.row, expected[i].row);
      QCOMPARE(bar.from, expected[i].from);
      QCOMPARE(bar.to, expected[i].to);
      QCOMPARE(bar.ongoing, expected[i].ongoing);
    }
    // Drawn: an ended bar stops at its last turn, an ongoing one runs on past the last turn.
    const QImage drawn = const_cast<HistoryTimeline*>(timeline)->grab().toImage();
    // Tells whether a bar covers x, by the pixel halfway down the row. The limits on red and green
    // leave room for different shades of the bar.
    const auto red_at = [&](int row, double x) {
      const int y = HistoryTimeline::kHeaderHeight + row * HistoryTimeline::kRowHeight +
                    HistoryTimeline::kRowHeight / 2;
      const QColor colour = drawn.pixelColor(QPoint(int(x), y));
      return colour.red() > 150 && colour.green() < 100;
    };
    const double width = timeline->TurnWidth();
    // Half a turn's width past its left edge is the middle of that turn. Altair's fire on Deneb
    // ended in turn 5, so turn 5 is red and turn 6 is not.
    QVERIFY(red_at(0, timeline->TurnLeft(5) + width / 2));
    QVERIFY(!red_at(0, timeline->TurnLeft(6) + width / 2));
    QVERIFY(!red_at(1, timeline->TurnLeft(4) + width / 2));
    QVERIFY(red_at(2, timeline->TurnLeft(3) + width / 2));  // a turn never saved breaks nothing
    // Turn 7 lies past the last table. Two pixels into it an ongoing bar is still drawn, while the
    // ended one of row 0 is not.
    QVERIFY(red_at(2, timeline->TurnLeft(7) + 2));
    QVERIFY(!red_at(0, timeline->TurnLeft(7) + 2));
  }

  void HistoryScrollsAManyPairGame() {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
    for (const SavedTable& table : GeneratedGame("Orion", 60, {1, 2, 3, 5, 8}))
      SaveTable(folder, table);
    HistoryPage page;
    page.resize(500, 300);
    page.show();
    const GameContext context = ReadGameContext(folder, "Orion", 8);
    page.ShowHistory(context.history);
    QCOMPARE(page.Timeline()->Rows(), static_cast<int>(context.history.pairs.size()));
    QVERIFY(page.Timeline()->Rows() > 40);
    QScrollBar* scroll = page.findChild<QScrollArea*>()->verticalScrollBar();
    QVERIFY(scroll->maximum() > 0);
    // Scrolled down, the turns stay named at the top of the view.
    QWidget* viewport = page.findChild<QScrollArea*>()->viewport();
    const QRect header(0, 0, viewport->width(), HistoryTimeline::kHeaderHeight);
    const QImage at_top = viewport->grab(header).toImage();
    scroll->setValue(scroll->maximum());
    QCOMPARE(viewport->grab(header).toImage(), at_top);
  }

  void HistoryCaptionsAreAsWideAsTheWidestPair() {
    // Names of every width, Cyrillic among them, and more rows than are measured whole.
    GameHistory history;
    history.game = "Orion";
    history.turns = {1, 2};
    const std::vector<std::string> names = {
        "W",   "iii",     "WWWW", "Race12", "\xCE\xF0\xEA\xE8", "\xDF\xF9\xE5\xF0\xFB",
        "lil", "MMMMMMM", "Zeta"};
    for (int copy = 0; copy < 3; ++copy)
      for (const std::string& shooter : names)
        for (const std::string& target : names)
          history.pairs.push_back({shooter + std::string(copy, 'i'), target, {{1, 2, 2, true}}});
    HistoryTimeline timeline;
    timeline.SetHistory(history);
    const QFontMetricsF metrics(timeline.font());
    double widest = 0;
    for (int row = 0; row < timeline.Rows(); ++row)
      widest = std::max(widest, metrics.horizontalAdvance(timeline.RowCaption(row)));
    QVERIFY(timeline.Rows() > 64);
    QCOMPARE(timeline.TurnLeft(1), widest + 12);
    // The rows in the order that puts a war's directions together.
    const std::vector<std::size_t> order = PairsBesideReverses(history);
    for (const int row : {0, 1, timeline.Rows() - 1}) {
      const PairHistory& pair = history.pairs[order[static_cast<std::size_t>(row)]];
      QCOMPARE(
          timeline.RowCaption(row),
          QString::fromStdString(Cp1251ToUtf8(pair.shooter) + " -> " + Cp1251ToUtf8(pair.target)));
    }
  }

  void HistoryOfFarTurnsStaysBounded_data() {
    // The turns of a game are those its saved tables' names and headings give, any whole number.
    QTest::addColumn<std::vector<std::int32_t>>("turns");
    QTest::newRow("the largest turn") << std::vector<std::int32_t>{2147483647};
    QTest::newRow("a gap wider than a widget") << std::vector<std::int32_t>{1, 1000000000};
    QTest::newRow("the widest span") << std::vector<std::int32_t>{-2147483647 - 1, 5, 2147483647};
  }

  void HistoryOfFarTurnsStaysBounded() {
    QFETCH(std::vector<std::int32_t>, turns);
    GameHistory history;
    history.game = "X";
    history.turns = turns;
    const std::int32_t last = turns.back();
    history.pairs.push_back({"Alpha", "Betaa", {{turns.front(), last, 2, true}}});
    history.pairs.push_back({"Betaa", "Alpha", {{last, last, 1, true}}});
    HistoryTimeline timeline;
    timeline.SetHistory(history);
    // As wide as its turns and the ongoing bars' point need, or as wide as a widget can be.
    const double needed = timeline.TurnLeft(turns.front()) +
                          (static_cast<double>(last) - turns.front() + 2) * timeline.TurnWidth();
    QVERIFY(timeline.width() >= std::min<double>(QWIDGETSIZE_MAX, std::floor(needed)));
    QVERIFY(timeline.width() <= QWIDGETSIZE_MAX);
    // Past the last turn's column lies the ongoing bars' point and no turn.
    const double past = timeline.TurnLeft(turns.front()) +
                        (static_cast<double>(last) - turns.front() + 1.5) * timeline.TurnWidth();
    if (past < timeline.width())
      QCOMPARE(timeline.ToolTipAt(QPoint(int(past), HistoryTimeline::kHeaderHeight + 2)),
               QString());
    // Drawn in the time the columns in view take, at both ends.
    const int view = 600;
    QCOMPARE(timeline.grab(QRect(0, 0, view, timeline.height())).width(), view);
    QCOMPARE(timeline.grab(QRect(timeline.width() - view, 0, view, timeline.height())).width(),
             view);
  }

  void NewsTellsTheTurnByName() {
    const Home home;
    Pages pages(home);
    const QStringList lines = pages->News()->Lines();
    QCOMPARE(lines.value(0), U(u8"Sirius: ход 6 после хода 5"));
    QVERIFY2(lines.contains(U(u8"раса Vega открыла огонь по своим")), qPrintable(lines.join('|')));
    QVERIFY(lines.contains(U(u8"раса «Орки» открыла огонь по расе Vega")));
    QVERIFY(lines.contains(U(u8"раса Altair прекратила огонь по расе Deneb")));
  }

  // The page "Силы" draws the context's figures, its wars from the game's tables: Vega at turn 6
  // is at war with Deneb (its fire) and Орки (theirs), and its chart saves as SVG.
  void StrengthDrawsTheGamesFiguresAndWars() {
    const Home home;
    const std::string orki = "\xCE\xF0\xEA\xE8";
    const auto reader = [orki](const std::string& app, const std::string& game, std::int32_t turn) {
      GameContext context = SiriusContext(app);
      GameStrength strength;
      strength.game = game;
      strength.figures = {"Planets"};
      for (const std::string& name :
           {std::string("Altair"), std::string("Deneb"), std::string("Vega"), orki}) {
        RaceStrength race{name, {}};
        for (std::int32_t t = 2; t <= turn; ++t)
          race.turns.push_back(RosterAt(t, {Number(static_cast<double>(t + race.name.size()))}));
        strength.races.push_back(std::move(race));
      }
      context.strength = std::move(strength);
      return context;
    };
    Pages pages(home, reader);
    StrengthPage* page = pages->Strength();
    pages.Tabs().setCurrentWidget(page);
    QTRY_VERIFY(page->Canvas()->Chart() != nullptr);
    const StrengthChart& chart = *page->Canvas()->Chart();
    QCOMPARE(chart.lines.size(), 4u);
    QCOMPARE(chart.lines[2].name, std::string("Vega"));
    QCOMPARE(chart.lines[2].runs.front().back().value, 10.0);  // turn 6, a name of 4 letters
    QCOMPARE(ChartEnemies(chart, 2, 6), (std::vector<int>{1, 3}));
    QCOMPARE(ChartEnemies(chart, 0, 4), (std::vector<int>{1}));
    const std::string path = home.Folder() + "strength.svg";
    pages->SetSaveDialogHook(
        [&](const QString&) { return QFile::decodeName(QByteArray::fromStdString(path)); });
    page->findChild<QToolButton*>(QStringLiteral("SaveSvg"))->click();
    QCOMPARE(ReadBack(path), StrengthChartSvg(chart));
  }

  void MarkTooltipTellsTheEvidence_data() {
    QTest::addColumn<int>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("a mark with a logged report")
        << kBodyLine + 2 << MarkColumn(1)
        << U(u8"Vega -> Deneb: W\nsirius_t6.rep, отчёт игрока Vega: бой, 2 строки\n"
             u8"  31: Vega  Hawk-3  fires on  Deneb  Drone-7 : 3 shots");
    QTest::newRow("a mark of the table alone")
        << kBodyLine + 3 << MarkColumn(2)
        << U(u8"Орки -> Vega: W\nТолько из таблицы: отчёт этого хода здесь не читался.");
    QTest::newRow("no fire") << kBodyLine << MarkColumn(1) << U(u8"Altair -> Deneb: огня нет");
    QTest::newRow("a race's name")
        << kBodyLine + 2 << 5
        << U(u8"раса Vega: стреляла по Deneb (с 2), своим (с 6); по ней стреляли Орки (с 6)");
    QTest::newRow("a race's ended war")
        << kBodyLine << 6
        << U(u8"раса Altair: стреляла по Deneb (4-5); по ней стреляли Deneb (2, с 5)");
    QTest::newRow("a column's digit")
        << kHeadingLine << MarkColumn(3) << U(u8"раса Орки: стреляла по Vega (с 6)");
    QTest::newRow("the row's number") << kBodyLine << 2 << QString();
  }

  void MarkTooltipTellsTheEvidence() {
    QFETCH(int, line);
    QFETCH(int, column);
    QFETCH(QString, text);
    const Home home;
    Pages pages(home);
    // TargetAt takes a point in the viewport, so no pointer event is needed here.
    QCOMPARE(pages->Hover()->TargetAt(CharacterAt(pages.View(), line, column)).text, text);
  }

  void EvidenceIsToldInRussian() {
    struct Case {
      const char* name;
      std::string owner;
      FireKind kind;
      bool counted;
      std::int64_t lines;
      const char8_t* second_line;
    } cases[] = {
        {"one line", "Vega", FireKind::kBattle, true, 1,
         u8"r.rep, отчёт игрока Vega: бой, 1 строка"},
        {"two lines", "Vega", FireKind::kBattle, true, 2,
         u8"r.rep, отчёт игрока Vega: бой, 2 строки"},
        {"four lines", "Vega", FireKind::kBattle, true, 4,
         u8"r.rep, отчёт игрока Vega: бой, 4 строки"},
        {"five lines", "Vega", FireKind::kBattle, true, 5,
         u8"r.rep, отчёт игрока Vega: бой, 5 строк"},
        {"eleven lines", "Vega", FireKind::kBattle, true, 11,
         u8"r.rep, отчёт игрока Vega: бой, 11 строк"},
        {"twelve lines", "Vega", FireKind::kBattle, true, 12,
         u8"r.rep, отчёт игрока Vega: бой, 12 строк"},
        {"twenty-one lines", "Vega", FireKind::kBattle, true, 21,
         u8"r.rep, отчёт игрока Vega: бой, 21 строка"},
        {"twenty-two lines", "Vega", FireKind::kBattle, true, 22,
         u8"r.rep, отчёт игрока Vega: бой, 22 строки"},
        {"twenty-five lines", "Vega", FireKind::kBattle, true, 25,
         u8"r.rep, отчёт игрока Vega: бой, 25 строк"},
        {"a hundred and eleven lines", "Vega", FireKind::kBattle, true, 111,
         u8"r.rep, отчёт игрока Vega: бой, 111 строк"},
        {"a player's uncounted battle", "Vega", FireKind::kBattle, false, 3,
         u8"r.rep, отчёт игрока Vega: бой (не засчитан), 3 строки"},
        {"a full report's uncounted bombing", "", FireKind::kBombing, false, 5,
         u8"r.rep, полный отчёт: бомбардировка (не засчитана), 5 строк"},
    };
    for (const Case& c : cases) {
      FireSource source;
      source.report = "r.rep";
      source.owner = c.owner;
      source.kind = c.kind;
      source.counted = c.counted;
      source.lines = c.lines;
      const QStringList lines =
          MarkToolTip("Vega", "Deneb", 'W', std::vector<FireSource>{source}).split('\n');
      QVERIFY2(lines.size() == 2, c.name);
      QVERIFY2(lines[1] == U(c.second_line), qPrintable(lines[1]));
    }
  }

  void PointerOverAMarkHighlightsItsRowAndColumn() {
    const Home home;
    Pages pages(home);
    QWidget* viewport = pages.View()->viewport();
    MovePointer(viewport, CharacterAt(pages.View(), kBodyLine + 3, MarkColumn(2)));
    QCOMPARE(pages->Hover()->HighlightedRow(), 3);
    QCOMPARE(pages->Hover()->HighlightedColumn(), 2);
    // The row, and the column's mark in the heading and in each of the four rows.
    const QList<QTextEdit::ExtraSelection> selections = pages.View()->extraSelections();
    QCOMPARE(selections.size(), 1 + 1 + 4);
    // The row's selection comes first; the rest are one character wide, at the same column of
    // their lines.
    QCOMPARE(selections[0].cursor.blockNumber(), kBodyLine + 3);
    for (qsizetype i = 1; i < selections.size(); ++i) {
      QCOMPARE(selections[i].cursor.selectedText().size(), 1);
      QCOMPARE(selections[i].cursor.selectionStart() - selections[i].cursor.block().position(),
               MarkColumn(2));
    }
    // When the pointer leaves the viewport, both the highlight and its selections have to go.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(viewport, &leave);
    QCOMPARE(pages->Hover()->HighlightedRow(), -1);
    QVERIFY(pages.View()->extraSelections().isEmpty());
  }

  void TheColumnStaysHighlightedAsTheViewScrolls() {
    QTemporaryDir dir;
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
    std::string last;
    for (const SavedTable& table : GeneratedGame("Orion", 60, {1})) last = SaveTable(folder, table);
    QTabWidget tabs;
    auto* view = new QPlainTextEdit;
    view->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    tabs.addTab(view, QStringLiteral("table"));
    TablePages pages(&tabs, view);
    tabs.resize(600, 300);
    tabs.show();
    LineList document;
    document.LoadFromFile(last);
    view->setPlainText(Pages::AsText(document));
    pages.Read(folder, document);
    QVERIFY(StoryArrived(pages));
    const int mark = 4 + 6 + 2 * 5 + 1;  // "Race60" is the widest name; column 6's mark
    MovePointer(view->viewport(), CharacterAt(view, kBodyLine, mark));
    QCOMPARE(pages.Hover()->HighlightedColumn(), 5);
    const auto highlighted_lines = [view] {
      std::vector<int> lines;
      for (const QTextEdit::ExtraSelection& selection : view->extraSelections())
        if (selection.cursor.hasSelection()) lines.push_back(selection.cursor.blockNumber());
      return lines;
    };
    QVERIFY(highlighted_lines().front() == kHeadingLine);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    // The last row is in view now, and its mark is highlighted.
    const std::vector<int> lines = highlighted_lines();
    QVERIFY(!lines.empty());
    QCOMPARE(lines.back(), kBodyLine + 59);
    QCOMPARE(pages.Hover()->HighlightedColumn(), 5);
  }

  void ADifferenceTurnsTheTooltipsOff() {
    const Home home;
    Pages pages(home);
    LineList difference;
    // A document comparing two turns has the same kind of first line as a table but no rows of
    // marks, so no place in it can be tied to a pair of races.
    difference.SetText("GAME : Sirius TURN = 6\r\n\r\nDifferent between turns : 6 and 5\r\n");
    pages.View()->setPlainText(Pages::AsText(difference));
    // The view's text and the document given to Show have to change together, since the tooltips
    // are looked up by position in the view.
    pages->Show(home.Folder(), difference);
    QVERIFY(pages->Hover()->TargetAt(CharacterAt(pages.View(), 0, 2)).text.isEmpty());
    QCOMPARE(pages->Graph()->DrawnRaces(), 4);  // the picture of the last table stays
  }

  void PagesWaitForTheStoryThenFillIn() {
    const Home home;
    Gate gate;
    Pages pages(home, gate.Hold(Pages::SiriusReader()), false);
    QSignalSpy shown(&*pages, &TablePages::StoryShown);
    const QPoint vega_on_deneb = CharacterAt(pages.View(), kBodyLine + 2, MarkColumn(1));
    // The table is there at once; its story is on its way, and nothing of an older one shows.
    QVERIFY(pages->Waiting());
    QVERIFY(!pages->HasTable());
    QCOMPARE(pages->News()->Note(), U(u8"Загрузка…"));
    QCOMPARE(pages->Graph()->DrawnRaces(), 0);
    QVERIFY(pages->Hover()->TargetAt(vega_on_deneb).text.isEmpty());
    gate.Open();
    QVERIFY(shown.wait(20000));
    QVERIFY(!pages->Waiting());
    QCOMPARE(pages->Graph()->DrawnRaces(), 4);
    QCOMPARE(pages->News()->Lines().value(0), U(u8"Sirius: ход 6 после хода 5"));
    QCOMPARE(pages->History()->Timeline()->Rows(), 5);
    QVERIFY(pages->Hover()->TargetAt(vega_on_deneb).text.startsWith(U(u8"Vega -> Deneb: W\n")));
  }

  void AStaleStoryIsNeverShown_data() {
    QTest::addColumn<bool>("older_ends_first");
    QTest::newRow("the older story ends while the newer is on its way") << true;
    QTest::newRow("the older story ends after the newer is shown") << false;
  }

  void AStaleStoryIsNeverShown() {
    QFETCH(bool, older_ends_first);
    const Home home;
    // The story of turn 6 waits for older, that of turn 5 for newer.
    Gate older, newer;
    // The reads may outlive a failed check here: they hold what they use.
    const auto older_read = std::make_shared<std::atomic<bool>>(false);
    const auto read = [older_read](const std::string& app, const std::string& game,
                                   std::int32_t turn) {
      GameContext context = ReadGameContext(app, game, turn);
      if (turn == 6) *older_read = true;
      return context;
    };
    const TablePages::ContextReader held_older = older.Hold(read), held_newer = newer.Hold(read);
    Pages pages(
        home,
        [held_older, held_newer](const std::string& app, const std::string& game,
                                 std::int32_t turn) {
          return turn == 6 ? held_older(app, game, turn) : held_newer(app, game, turn);
        },
        false);
    QSignalSpy shown(&*pages, &TablePages::StoryShown);
    // Turn 5 shown in the same table view while turn 6's story is on its way.
    pages.Document().LoadFromFile(GameFolderPath(home.Folder(), "Sirius") +
                                  TableFileName("Sirius", 5));
    pages.View()->setPlainText(Pages::AsText(pages.Document()));
    pages->Show(home.Folder(), pages.Document());
    if (older_ends_first) {
      older.Open();
      QTRY_VERIFY(*older_read);
      QTest::qWait(200);  // time enough for its story to arrive
      QVERIFY(pages->Waiting());
      QCOMPARE(shown.count(), 0);
      newer.Open();
      QVERIFY(shown.wait(20000));
    } else {
      newer.Open();
      QVERIFY(shown.wait(20000));
      older.Open();
      AllReadsEnded();
    }
    QCOMPARE(shown.count(), 1);
    QCOMPARE(pages->Picture().turn, 5);
    QCOMPARE(pages->News()->Lines().value(0), U(u8"Sirius: ход 5 после хода 4"));
    QCOMPARE(pages->History()->Timeline()->KnownTurns(), std::vector<std::int32_t>({2, 4, 5}));
  }

  void ADroppedStoryIsNeverShownAndTheNextShowReadsAgain() {
    const Home home;
    Gate gate;
    Pages pages(home, gate.Hold(Pages::SiriusReader()), false);
    QSignalSpy shown(&*pages, &TablePages::StoryShown);
    pages->DropPending();  // as a run starts
    gate.Open();
    AllReadsEnded();
    QVERIFY(pages->Waiting());
    QCOMPARE(shown.count(), 0);
    // The run left the table view as it was: the table is read again.
    pages->Show(home.Folder(), pages.Document());
    QVERIFY(shown.wait(20000));
    QCOMPARE(pages->Picture().turn, 6);
  }

  void AFailedReadIsToldAndShowsNoTable() {
    const Home home;
    Pages pages(
        home,
        [](const std::string&, const std::string&, std::int32_t) -> GameContext {
          throw FileError("the log cannot be read");
        },
        false);
    QString told;
    QObject::connect(&*pages, &TablePages::ReadFailed, [&told](const std::exception_ptr& failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const FileError& error) {
        told = QString::fromUtf8(error.what());
      }
    });
    QTRY_VERIFY(!pages->Waiting());
    QCOMPARE(told, QStringLiteral("the log cannot be read"));
    QVERIFY(!pages->HasTable());
    QCOMPARE(pages->Graph()->DrawnRaces(), 0);
  }

  void ClosingTheWindowWhileAStoryIsOnItsWayIsSafe() {
    const Home home;
    WriteFileWhole(home.Folder() + "tumult1.txt", ReadBack(home.LastTable()));
    Gate gate;
    {
      TForm1 form({});
      QTRY_VERIFY(form.Pages().HasTable());
      form.Pages().SetContextReader(gate.Hold(ReadPagesContext));
      form.Pages().Read(home.Folder(), form.WorkingViews().TableView());
      QVERIFY(form.Pages().Waiting());
    }
    // The story ends for no window.
    gate.Open();
    AllReadsEnded();
  }

  void SaveWaitsForTheStoryOnItsWay() {
    const Home home;
    // A read slow enough to be on its way still when the save comes.
    Pages pages(
        home,
        [](const std::string& app, const std::string& game, std::int32_t turn) {
          std::this_thread::sleep_for(std::chrono::milliseconds(300));
          return Pages::SiriusReader()(app, game, turn);
        },
        false);
    QVERIFY(pages->Waiting());
    const std::string path = home.Folder() + "war.json";
    QVERIFY(pages->SaveAs(path));
    QVERIFY(!pages->Waiting());
    const GameContext context = SiriusContext(home.Folder());
    WarPicture picture;
    QVERIFY(ReadWarPicture(home.LastTable(), picture, &*context.blocs));
    QVERIFY(ReadBack(path) == WarOutputBytes(*WarOutputOf(path), picture, ExportExtrasOf(context)));
  }

  void SavesWriteWhatTheCommandLineWrites() {
    const Home home;
    Pages pages(home);
    const GameContext context = SiriusContext(home.Folder());
    WarPicture picture;
    QVERIFY(ReadWarPicture(home.LastTable(), picture, &*context.blocs));
    WeighByLog(picture, context.fire_lines);
    for (const char* name : {"war.svg", "war.png", "war.csv", "war.json", "war.html"}) {
      const std::string path = home.Folder() + name;
      QVERIFY(pages->SaveAs(path));
      QVERIFY2(
          ReadBack(path) == WarOutputBytes(*WarOutputOf(path), picture, ExportExtrasOf(context)),
          name);
    }
    QVERIFY(!pages->SaveAs(home.Folder() + "war.txt"));
    QVERIFY(!FileExists(home.Folder() + "war.txt"));
  }

  void ExportWritesWhatTheCommandLineWritesOfALoggedTurn() {
    QTemporaryDir dir;
    qputenv("TUMULT1_HOME", QFile::encodeName(dir.path()));
    const std::string folder = QFile::encodeName(dir.path()).toStdString() + "/";
    const QString app = QFile::decodeName(QByteArray::fromStdString(folder));
    // The sample's turn 12 run and its report logged, then Altair's mark on Deneb set in the
    // saved table, which no logged report shows; the window restores that table.
    QCOMPARE(RunCommandLine({QStringLiteral("--app-dir"), app, QStringLiteral("table"),
                             QStringLiteral(TUMULT_SAMPLES "/nebula_t12.rep")}),
             0);
    const std::string table = GameFolderPath(folder, "Nebula") + TableFileName("Nebula", 12);
    std::string bytes = ReadBack(table);
    const std::string row = "  1 Altair   - - - - W";
    const std::size_t at = bytes.find(row);
    QVERIFY(at != std::string::npos);
    bytes.replace(at, row.size(), "  1 Altair   - W - - W");
    WriteFileWhole(table, bytes);
    WriteFileWhole(LastTablePath(folder), bytes);
    TForm1 form({});
    QTRY_VERIFY(form.Pages().HasTable());
    for (const char* suffix : {".html", ".json", ".md"}) {
      const std::string by_window = folder + "window" + suffix;
      const std::string by_cli = folder + "cli" + suffix;
      form.Pages().SetSaveDialogHook(
          [&](const QString&) { return QFile::decodeName(QByteArray::fromStdString(by_window)); });
      form.Pages().Graph()->findChild<QToolButton*>(QStringLiteral("Export"))->click();
      // The window writes what the command line writes in Russian, the window's language.
      QCOMPARE(RunCommandLine({QStringLiteral("--lang"), QStringLiteral("ru"),
                               QStringLiteral("--app-dir"), app, QStringLiteral("export"),
                               QFile::decodeName(QByteArray::fromStdString(table)),
                               QFile::decodeName(QByteArray::fromStdString(by_cli))}),
               0);
      QCOMPARE(QByteArray::fromStdString(ReadBack(by_window)),
               QByteArray::fromStdString(ReadBack(by_cli)));
    }
    // The case is the one meant: the turn is logged, and no report of it has that fire.
    QVERIFY(ReadBack(folder + "cli.html")
                .find("Ни в одном прочитанном здесь отчёте этого хода нет огня расы Altair по "
                      "расе Deneb.") != std::string::npos);
  }

  void ExportButtonAsksAndWrites() {
    const Home home;
    Pages pages(home);
    const std::string path = home.Folder() + "shared.csv";
    QString filter_asked;
    // The hook answers in place of the file dialog, which would otherwise wait for a user. It also
    // records the filter, to show that CSV is on offer.
    pages->SetSaveDialogHook([&](const QString& filter) {
      filter_asked = filter;
      return QFile::decodeName(QByteArray::fromStdString(path));
    });
    pages->Graph()->findChild<QToolButton*>(QStringLiteral("Export"))->click();
    QVERIFY(filter_asked.contains(QStringLiteral("*.csv")));
    QVERIFY(FileExists(path));
    // The CSV begins with an empty quoted cell, the corner above the row names.
    QCOMPARE(ReadBack(path).substr(0, 3), std::string("\"\","));
    // The picture's context menu offers the same.
    const QList<QAction*> menu = pages->Graph()->Canvas()->actions();
    QCOMPARE(menu.size(), 3);
    const std::string svg = home.Folder() + "from-menu.svg";
    pages->SetSaveDialogHook(
        [&](const QString&) { return QFile::decodeName(QByteArray::fromStdString(svg)); });
    // The first entry of the menu is the SVG export, as the XML heading of the file it writes
    // shows.
    menu[0]->trigger();
    QCOMPARE(ReadBack(svg).substr(0, 5), std::string("<?xml"));
    // An empty path means that the user cancelled, and then the button must not write a file, not
    // even under a name made from the turn and the game.
    pages->SetSaveDialogHook([](const QString&) { return QString(); });  // a cancel
    pages->Graph()->findChild<QToolButton*>(QStringLiteral("SavePng"))->click();
    QVERIFY(!FileExists(home.Folder() + "t6(Sirius).png"));
  }
};

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // As the desktop program does: the core's texts of the window and its files in Russian.
  SetMessageLanguage(kRussian);
  TablePagesTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "table_pages_test.moc"
