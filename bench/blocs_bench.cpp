// The inferred blocs and the turn's news of a long, crowded game: 500 known turns of 254 races
// with 2,000 wars going on at any time, a few of them ending and others beginning each turn.
// In memory (the inference alone) and from the 500 saved tables on disk (what `alliances`
// does besides starting).

#include <benchmark/benchmark.h>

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
#include "core/game/recent_game_turns.h"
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

}  // namespace

BENCHMARK_MAIN();
