// SPDX-License-Identifier: GPL-3.0-or-later

// The window's pages for a 254-race game of nine turns (and a denser one of two): reading the
// table after a run (the previous turn's table, the story, the picture and its layout, off the
// window's thread: the figure is the time until the pages show it; also of a turn all at war),
// then each step as one
// event-loop pass of the window would run it: the graph's first paint (its tiles drawn on worker
// threads: the figure is the time until they show, the longest pass a counter), a repaint with
// the pointer moving from race to race, and a repaint of the history timeline. Those figures are
// how long the window's event loop goes unanswered for that step.

#include <benchmark/benchmark.h>

#include "lib/cp1251.h"
#include "tests/ui/game_fixture.h"
#include "ui/graph_page.h"
#include "ui/history_page.h"
#include "ui/table_hover.h"
#include "ui/table_pages.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBlock>

#include <algorithm>
#include <chrono>
#include <memory>
#include <random>
#include <string>
#include <thread>

using namespace tumult;

namespace {

constexpr int kRaces = 254;

// Two turns of 1,500 wars between races anywhere on the roster: long crossing lines, the
// hardest picture to draw.
std::vector<SavedTable> DenseGame() {
  std::mt19937 random(254);
  std::vector<SavedTable> tables;
  for (const int turn : {8, 9}) {
    SavedTable table;
    table.game = "Dense";
    table.turn = turn;
    for (int r = 0; r < kRaces; ++r)
      table.rows.push_back({"Race" + std::to_string(r + 1), std::string(kRaces, '-')});
    for (int k = 0; k < 1500; ++k) {
      const unsigned shooter = random() % kRaces, target = random() % kRaces;
      if (turn == 9 && k % 3 == 0) continue;
      table.rows[shooter].marks[target] = 'W';
    }
    tables.push_back(std::move(table));
  }
  return tables;
}

// One turn where every race fires on every other (64,262 wars): the most lines a picture has.
std::vector<SavedTable> AllAtWarGame() {
  SavedTable table;
  table.game = "War";
  table.turn = 9;
  for (int r = 0; r < kRaces; ++r) {
    std::string marks(kRaces, 'W');
    marks[r] = '-';
    table.rows.push_back({"Race" + std::to_string(r + 1), marks});
  }
  return {table};
}

// A game saved in a scratch program folder, and the window's pages showing its last turn.
class Window {
 public:
  explicit Window(const std::vector<SavedTable>& game) {
    folder_ = QFile::encodeName(home_.path()).toStdString() + "/";
    std::string last;
    for (const SavedTable& table : game) last = SaveTable(folder_, table);
    document_.LoadFromFile(last);
    view_ = new QPlainTextEdit;
    view_->setFont(QFont(QStringLiteral("DejaVu Sans Mono"), 8));
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    QStringList lines;
    for (std::size_t i = 0; i < document_.Count(); ++i)
      lines << QString::fromStdString(Cp1251ToUtf8(document_.Get(i)));
    view_->setPlainText(lines.join(QLatin1Char('\n')));
    tabs_.addTab(view_, QStringLiteral("table"));
    pages_ = std::make_unique<TablePages>(&tabs_, view_);
    pages_->SetContextReader(ReadGameContext);
    tabs_.resize(1000, 800);
    tabs_.show();
    Read();
    // The window shown and exposed, so a repaint paints at once.
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
  }
  // Reads the table and waits until the pages show it.
  void Read() {
    pages_->Read(folder_, document_);
    while (pages_->Waiting()) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
  TablePages& Pages() { return *pages_; }
  QPlainTextEdit* View() { return view_; }
  QTabWidget& Tabs() { return tabs_; }

 private:
  QTemporaryDir home_;
  std::string folder_;
  LineList document_;
  QTabWidget tabs_;
  QPlainTextEdit* view_;
  std::unique_ptr<TablePages> pages_;
};

Window& Shown() {
  static Window window(GeneratedGame("Orion", kRaces, {1, 2, 3, 5, 6, 7, 8, 9}));
  return window;
}

Window& Small() {
  static Window window(GeneratedGame("Orion", 8, {1, 2, 3, 5, 6, 7, 8, 9}));
  return window;
}

Window& Dense() {
  static Window window(DenseGame());
  return window;
}

Window& AllAtWar() {
  static Window window(AllAtWarGame());
  return window;
}

void ReadTable(benchmark::State& state, Window& window) {
  window.Tabs().setCurrentIndex(0);
  for (auto _ : state) window.Read();
}

// The time until the picture in view is drawn (its tiles are drawn on worker threads), and the
// longest single pass of the event loop on the way: the first paint, then each pass that takes
// the tiles as they arrive and paints them.
void FirstPaint(benchmark::State& state, Window& window) {
  GraphPage* graph = window.Pages().Graph();
  window.Tabs().setCurrentWidget(graph);
  QCoreApplication::processEvents();
  const WarPicture& picture = window.Pages().Picture();
  const WarLayout* layout = graph->Layout();
  GraphCanvas* canvas = graph->Canvas();
  double longest = 0;
  for (auto _ : state) {
    QElapsedTimer pass;
    pass.start();
    canvas->SetPicture(&picture, layout);  // drops the cache
    canvas->repaint();
    longest = std::max(longest, pass.nsecsElapsed() / 1e6);
    bool shown = false;
    while (!shown) {
      shown = canvas->Complete() && canvas->Cached();  // then one pass more paints the last
      pass.restart();
      QCoreApplication::processEvents();
      longest = std::max(longest, pass.nsecsElapsed() / 1e6);
      if (!shown) std::this_thread::sleep_for(std::chrono::microseconds(50));
    }
  }
  state.counters["longest_pass_ms"] = longest;
  state.counters["pixels"] = canvas->width() * canvas->height();
  state.counters["lines"] = graph->DrawnLines();
}

// A new picture while the tiles of the all-at-war one are being drawn: the pass that stops them
// and waits for their threads to let go of the old layout.
void BM_GraphChangeWhileDrawingAllAtWar254(benchmark::State& state) {
  Window& window = AllAtWar();
  GraphPage* graph = window.Pages().Graph();
  window.Tabs().setCurrentWidget(graph);
  QCoreApplication::processEvents();
  GraphCanvas* canvas = graph->Canvas();
  const WarPicture& picture = window.Pages().Picture();
  const WarLayout* layout = graph->Layout();
  for (auto _ : state) {
    state.PauseTiming();
    canvas->SetPicture(&picture, layout);
    canvas->repaint();  // asks for the tiles in view
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    state.ResumeTiming();
    canvas->SetPicture(&picture, layout);
  }
  QCoreApplication::processEvents();
}

// Of reading the table, the layout alone (the rest: the tables read, the blocs inferred).
void BM_LayOutDense254(benchmark::State& state) {
  const WarPicture& picture = Dense().Pages().Picture();
  for (auto _ : state) benchmark::DoNotOptimize(LayOutWarPicture(picture));
}

void BM_ReadTableForPages254(benchmark::State& state) { ReadTable(state, Shown()); }
void BM_ReadDenseTableForPages254(benchmark::State& state) { ReadTable(state, Dense()); }
void BM_GraphFirstPaint254(benchmark::State& state) { FirstPaint(state, Shown()); }
void BM_GraphFirstPaintDense254(benchmark::State& state) { FirstPaint(state, Dense()); }
void BM_GraphFirstPaint8(benchmark::State& state) { FirstPaint(state, Small()); }
void BM_ReadAllAtWarTableForPages254(benchmark::State& state) { ReadTable(state, AllAtWar()); }
void BM_GraphFirstPaintAllAtWar254(benchmark::State& state) { FirstPaint(state, AllAtWar()); }

void HoverRepaint(benchmark::State& state, Window& window) {
  GraphPage* graph = window.Pages().Graph();
  window.Tabs().setCurrentWidget(graph);
  QCoreApplication::processEvents();
  graph->Canvas()->repaint();
  while (!graph->Canvas()->Complete()) QCoreApplication::processEvents();  // the tiles in view
  int race = 0;
  for (auto _ : state) {
    graph->Canvas()->HighlightRace(race);
    graph->Canvas()->repaint();
    race = (race + 1) % kRaces;
  }
}

void BM_GraphHoverRepaint254(benchmark::State& state) { HoverRepaint(state, Shown()); }
void BM_GraphHoverRepaintAllAtWar254(benchmark::State& state) { HoverRepaint(state, AllAtWar()); }

void BM_HistoryRepaint254(benchmark::State& state) {
  Window& window = Shown();
  HistoryPage* history = window.Pages().History();
  window.Tabs().setCurrentWidget(history);
  QCoreApplication::processEvents();
  for (auto _ : state) history->Timeline()->repaint();
  state.counters["rows"] = history->Timeline()->Rows();
}

// The pointer moving over the table view from mark to mark along a row: each move highlights
// another column in every row, and the view repaints.
void BM_TableHoverMove254(benchmark::State& state) {
  Window& window = Shown();
  window.Tabs().setCurrentIndex(0);
  QPlainTextEdit* view = window.View();
  QCoreApplication::processEvents();
  const QTextBlock block = view->document()->findBlockByNumber(12);  // a race's row
  const QString row = block.text();
  int first_mark = row.indexOf(QLatin1Char(' '), 4);  // past the name, then its padding
  while (row[first_mark] == QLatin1Char(' ')) ++first_mark;
  int column = 0;
  for (auto _ : state) {
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + first_mark + 2 * (column % 30));
    const QPoint at = view->cursorRect(cursor).center() + QPoint(2, 0);
    QMouseEvent move(QEvent::MouseMove, QPointF(at), QPointF(view->viewport()->mapToGlobal(at)),
                     Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(view->viewport(), &move);
    view->viewport()->repaint();
    ++column;
  }
  if (window.Pages().Hover()->HighlightedColumn() < 0) state.SkipWithError("no mark found");
}

BENCHMARK(BM_ReadTableForPages254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadDenseTableForPages254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayOutDense254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphFirstPaint254)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GraphFirstPaintDense254)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GraphFirstPaint8)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ReadAllAtWarTableForPages254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphFirstPaintAllAtWar254)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GraphChangeWhileDrawingAllAtWar254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphHoverRepaint254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphHoverRepaintAllAtWar254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HistoryRepaint254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TableHoverMove254)->Unit(benchmark::kMillisecond);

}  // namespace
