// SPDX-License-Identifier: GPL-3.0-or-later

// The window's page "Силы" for a game of 254 races over 500 recorded turns, each turn with 300
// wars: the first paint of a chart (its layout from the figures and the drawing of every line,
// as showing the game or choosing another figure or measure costs), and a repaint as the
// pointer moves from line to line (the chart drawn before, the line under the pointer and its
// enemies drawn over it). Both are how long the window's event loop goes unanswered.

#include <benchmark/benchmark.h>

#include "tests/core/strength_values_fixture.h"
#include "ui/strength_page.h"

#include <QCoreApplication>

using namespace tumult;

namespace {

constexpr int kRaces = 254, kTurns = 500, kWars = 300;

struct Game {
  GameStrength strength = GeneratedStrength(kRaces, kTurns, 254, 0, true);
  GameTurns turns = GeneratedWars(kRaces, kTurns, kWars, 500);
};

const Game& TheGame() {
  static const Game game;
  return game;
}

StrengthPage& Page() {
  static StrengthPage* page = [] {
    auto* shown = new StrengthPage;
    shown->resize(1000, 700);
    shown->show();
    for (int i = 0; i < 10; ++i) QCoreApplication::processEvents();
    return shown;
  }();
  return *page;
}

void BM_StrengthFirstPaint254x500(benchmark::State& state) {
  StrengthPage& page = Page();
  const Game& game = TheGame();
  for (auto _ : state) {
    page.ShowStrength(&game.strength, &game.turns);
    page.Canvas()->repaint();
  }
  state.counters["lines"] = static_cast<double>(page.Canvas()->Chart()->lines.size());
  state.counters["pixels"] = page.Canvas()->width() * page.Canvas()->height();
}

void BM_StrengthHoverRepaint254x500(benchmark::State& state) {
  StrengthPage& page = Page();
  const Game& game = TheGame();
  page.ShowStrength(&game.strength, &game.turns);
  StrengthCanvas* canvas = page.Canvas();
  canvas->repaint();
  const StrengthChart& chart = *canvas->Chart();
  std::size_t line = 0, hits = 0, enemies = 0;
  for (auto _ : state) {
    // The pointer on another line at another turn each time.
    const ChartLine& pointed = chart.lines[line];
    const auto& run = pointed.runs[line % pointed.runs.size()];
    const ChartPoint& point = run[(line * 37) % run.size()];
    canvas->HoverAt({point.at.x, point.at.y});
    canvas->repaint();
    if (canvas->Hovered()) {
      ++hits;
      enemies += ChartEnemies(chart, canvas->Hovered()->line, canvas->Hovered()->point.turn).size();
    }
    line = (line + 7) % chart.lines.size();
  }
  if (hits == 0) state.SkipWithError("the pointer found no line");
  state.counters["enemies_per_hover"] =
      hits ? static_cast<double>(enemies) / static_cast<double>(hits) : 0;
}

BENCHMARK(BM_StrengthFirstPaint254x500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StrengthHoverRepaint254x500)->Unit(benchmark::kMillisecond);

}  // namespace
