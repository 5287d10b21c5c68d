// SPDX-License-Identifier: GPL-3.0-or-later

// The inferred blocs and the turn's news of a long, crowded game: 500 known turns of 254 races
// with 2,000 wars going on at any time, a few of them ending and others beginning each turn.
// In memory (the inference alone) and from the 500 saved tables on disk (what `alliances`
// does besides starting). Then the games that test the inference's bound: one turn of a race
// fired on by all and k groups of three firing around their triangle (3^k blocs), and random
// games of 254 races over 500 turns, sparse to dense; each with the process's peak memory.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/game/blocs.h"
#include "core/game/game_turns.h"
#include "core/game/turn_news.h"
#include "lib/files.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

constexpr int kRaces = 254;
constexpr int kTurns = 500;
constexpr int kWars = 2000;
constexpr int kWarsChangedPerTurn = 40;

std::string RaceName(int race) {
  char name[16];
  std::snprintf(name, sizeof name, "Race%03d", race);
  return name;
}

// The process's peak resident memory so far, in MB.
double PeakMegabytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// The wars of each turn as (shooter, target) columns, the columns the same in every turn.
std::vector<std::set<std::pair<int, int>>> WarsByTurn() {
  std::mt19937 random(2026);
  std::uniform_int_distribution<int> race(0, kRaces - 1);
  const auto new_war = [&] {
    for (;;) {
      const int shooter = race(random);
      const int target = race(random);
      if (shooter != target) return std::pair(shooter, target);
    }
  };
  std::set<std::pair<int, int>> wars;
  while (static_cast<int>(wars.size()) < kWars) wars.insert(new_war());
  std::vector<std::set<std::pair<int, int>>> turns;
  for (int turn = 0; turn < kTurns; ++turn) {
    turns.push_back(wars);
    for (int k = 0; k < kWarsChangedPerTurn; ++k) {
      auto ended = wars.begin();
      std::advance(ended, std::uniform_int_distribution<int>(0, kWars - 1)(random));
      wars.erase(ended);
      while (static_cast<int>(wars.size()) < kWars) wars.insert(new_war());
    }
  }
  return turns;
}

const GameTurns& GameInMemory() {
  static const GameTurns game = [] {
    GameTurns made;
    made.game = "Nebula";
    int number = 1;
    for (const auto& wars : WarsByTurn()) {
      GameTurn turn;
      turn.turn = number++;
      for (int race = 0; race < kRaces; ++race) {
        turn.columns.push_back(RaceName(race));
        turn.names.push_back(RaceName(race));
        turn.rip.push_back(false);
      }
      turn.fire.assign(wars.begin(), wars.end());
      made.turns.push_back(std::move(turn));
    }
    return made;
  }();
  return game;
}

// The game's 500 tables saved in the table layout in a program folder of their own, removed at
// exit.
class SavedGame {
 public:
  SavedGame() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tumult-blocs.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    app_folder_ = pattern + "/";
    std::filesystem::create_directories(app_folder_ + "Nebula");
    int number = 1;
    for (const auto& wars : WarsByTurn()) {
      SavedTable table{"Nebula", number, {}};
      for (int race = 0; race < kRaces; ++race) {
        table.rows.push_back({RaceName(race), std::string(kRaces, '-')});
      }
      for (const auto& [shooter, target] : wars) table.rows[shooter].marks[target] = 'W';
      const std::string file = "t" + std::to_string(number) + "(Nebula).txt";
      WriteFileWhole(app_folder_ + "Nebula/" + file, FileText(WarTableLines(table)));
      ++number;
    }
  }
  ~SavedGame() {
    std::error_code ignored;
    std::filesystem::remove_all(app_folder_, ignored);
  }
  const std::string& AppFolder() const { return app_folder_; }

 private:
  std::string app_folder_;
};

const SavedGame& GameOnDisk() {
  static const SavedGame game;
  return game;
}

void BM_InferBlocs(benchmark::State& state) {
  const GameTurns& game = GameInMemory();
  const int window = static_cast<int>(state.range(0));
  std::size_t blocs = 0;
  for (auto _ : state) {
    const BlocReading reading = InferBlocs(game, game.turns.size() - 1, window);
    blocs = reading.blocs.size();
    benchmark::DoNotOptimize(reading);
  }
  state.counters["blocs"] = static_cast<double>(blocs);
  state.counters["peak_MB"] = PeakMegabytes();
}
BENCHMARK(BM_InferBlocs)->Arg(kDefaultBlocWindow)->Unit(benchmark::kMillisecond);

void BM_TurnNews(benchmark::State& state) {
  const GameTurns& game = GameInMemory();
  for (auto _ : state) benchmark::DoNotOptimize(ComputeTurnNews(game, game.turns.size() - 1));
}
BENCHMARK(BM_TurnNews)->Unit(benchmark::kMillisecond);

// What `alliances` does besides starting: the default window's tables read, newest first,
// and its blocs.
void BM_AlliancesFromDisk(benchmark::State& state) {
  const std::string& app_folder = GameOnDisk().AppFolder();
  for (auto _ : state) {
    const GameTurns game = ReadRecentGameTurns(app_folder, "Nebula", kDefaultBlocWindow);
    benchmark::DoNotOptimize(InferBlocs(game, game.turns.size() - 1));
  }
}
BENCHMARK(BM_AlliancesFromDisk)->Unit(benchmark::kMillisecond);

// Every one of the 500 saved tables read, then the default window's blocs: what the inference
// costs over the whole read history.
void BM_AllTurnsFromDisk(benchmark::State& state) {
  const std::string& app_folder = GameOnDisk().AppFolder();
  for (auto _ : state) {
    const GameTurns game = ReadGameTurns(app_folder, "Nebula");
    if (game.turns.size() != kTurns) state.SkipWithError("the saved turns were not all read");
    benchmark::DoNotOptimize(InferBlocs(game, game.turns.size() - 1));
  }
}
BENCHMARK(BM_AllTurnsFromDisk)->Unit(benchmark::kMillisecond);

void ReadingCounters(benchmark::State& state, const BlocReading& reading) {
  state.counters["blocs"] = static_cast<double>(reading.blocs.size());
  state.counters["truncated"] = reading.truncated ? 1 : 0;
  state.counters["peak_MB"] = PeakMegabytes();
}

// One turn: "Target" fired on by every other race, and groups a, b, c each firing around their
// triangle (a on b, b on c, c on a): any one race of each group makes a bloc, 3^groups of them.
GameTurns TriangleGame(int groups) {
  GameTurn turn;
  turn.turn = 1;
  const auto add = [&](const std::string& name) {
    turn.columns.push_back(name);
    turn.names.push_back(name);
    turn.rip.push_back(false);
  };
  add("Target");
  for (int g = 0; g < groups; ++g) {
    for (const char member : {'a', 'b', 'c'}) add("G" + std::to_string(g) + member);
    const int a = 1 + 3 * g;
    for (int k = 0; k < 3; ++k) {
      turn.fire.emplace_back(a + k, 0);
      turn.fire.emplace_back(a + k, a + (k + 1) % 3);
    }
  }
  std::sort(turn.fire.begin(), turn.fire.end());
  GameTurns game;
  game.game = "Tri";
  game.turns.push_back(std::move(turn));
  return game;
}

// The sizes that took seconds and gigabytes: 37, 40, 43 and 46 races.
void BM_InferBlocsTriangles(benchmark::State& state) {
  const GameTurns game = TriangleGame(static_cast<int>(state.range(0)));
  BlocReading reading;
  for (auto _ : state) {
    reading = InferBlocs(game, 0);
    benchmark::DoNotOptimize(reading);
  }
  state.counters["races"] = static_cast<double>(game.turns[0].columns.size());
  ReadingCounters(state, reading);
}
BENCHMARK(BM_InferBlocsTriangles)->DenseRange(12, 15)->Unit(benchmark::kMillisecond);

// 254 races over 500 turns, each race firing on each other in a turn with the given chance (in
// thousandths): the denser, the more races fight side by side and the deeper the search.
void BM_InferBlocsRandom(benchmark::State& state) {
  const double chance = static_cast<double>(state.range(0)) / 1000.0;
  GameTurns game;
  game.game = "Random";
  std::mt19937 random(static_cast<unsigned>(state.range(0)));
  std::bernoulli_distribution fires(chance);
  for (int number = 1; number <= kTurns; ++number) {
    GameTurn turn;
    turn.turn = number;
    for (int race = 0; race < kRaces; ++race) {
      turn.columns.push_back(RaceName(race));
      turn.names.push_back(RaceName(race));
      turn.rip.push_back(false);
    }
    for (int shooter = 0; shooter < kRaces; ++shooter) {
      for (int target = 0; target < kRaces; ++target) {
        if (shooter != target && fires(random)) turn.fire.emplace_back(shooter, target);
      }
    }
    game.turns.push_back(std::move(turn));
  }
  BlocReading reading;
  for (auto _ : state) {
    reading = InferBlocs(game, game.turns.size() - 1);
    benchmark::DoNotOptimize(reading);
  }
  ReadingCounters(state, reading);
}
BENCHMARK(BM_InferBlocsRandom)
    ->Arg(1)
    ->Arg(5)
    ->Arg(10)
    ->Arg(20)
    ->Arg(30)
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
