// SPDX-License-Identifier: GPL-3.0-or-later

// The war history of a long game: 500 saved tables of 50 races read back and walked.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "core/game/game_turns.h"
#include "core/game/war_history.h"
#include "lib/files.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

// Times reading a long saved game from disk, with and without computing its war history. The first
// benchmark to ask for the program folder has all the tables generated and written there before
// its timed loop starts, and later calls reuse the same files. The war matrix carries over from
// turn to turn, so wars span runs of consecutive tables.
constexpr int kTurns = 500;
constexpr int kRaces = 50;

// A saved table in the document's layout: races named R01.., one row each.
std::string TableText(int turn, const std::vector<std::string>& names,
                      const std::vector<std::vector<bool>>& war) {
  const std::size_t width = 8;
  // Four characters for the number and its space, eight for the name, two per mark: 50 races give
  // 4 + 8 + 100 = 112, which the heading's 12 leading characters match.
  const std::size_t length = 4 + width + 2 * names.size();
  std::string heading = " N  Race    ";
  // Only the last digit of a column's number fits its two characters, so column 10 is headed 0.
  for (std::size_t k = 1; k <= names.size(); ++k) heading += " " + std::to_string(k % 10);
  const std::string rule(std::min<std::size_t>(length, 255), '=');
  std::string text = "Date=05.08.2001 21:14:07\r\n\r\nRaces = " + std::to_string(names.size()) +
                     " Planets = 300 Size = 400\r\nGame : Bench Turn = " + std::to_string(turn) +
                     "\r\n\r\n   WAR between Races\r\n" + rule + "\r\n" + heading + "\r\n" +
                     std::string(rule.size(), '-') + "\r\n";
  for (std::size_t a = 0; a < names.size(); ++a) {
    std::string number = std::to_string(a + 1);
    // Both paddings are unsigned subtractions, so the number may have at most three digits and the
    // name at most eight characters; the longest name made here, R59_RIP, has seven.
    text += std::string(3 - number.size(), ' ') + number + " " + names[a] +
            std::string(width - names[a].size(), ' ');
    for (std::size_t c = 0; c < names.size(); ++c) text += war[a][c] ? " W" : " -";
    text += "\r\n";
  }
  return text + rule + "\r\nTumultor developers\r\nHome page: tumultor.invalid\r\n\r\n";
}

// 500 turns of a game whose wars start and stop now and then (about one pair in eight at war),
// its last ten races dead for the last hundred turns; a difference beside each table, as the
// comparison leaves them.
const std::string& ProgramFolder() {
  // Declared before the flag below, whose initializer writes into it; being static, it keeps the
  // files until the process exits.
  static const ScratchFolder folder;
  static const bool written = [] {
    std::filesystem::create_directories(folder.Path() + "Bench");
    // The fixed seed gives the same wars on each run, which keeps timings comparable.
    std::mt19937 random(13);
    std::vector<std::vector<bool>> war(kRaces, std::vector<bool>(kRaces));
    for (int turn = 1; turn <= kTurns; ++turn) {
      std::vector<std::string> names;
      for (int r = 0; r < kRaces; ++r) {
        names.push_back("R" + std::to_string(10 + r) +
                        (r >= kRaces - 10 && turn > kTurns - 100 ? "_RIP" : ""));
        for (int c = 0; c < kRaces; ++c) {
          const unsigned roll = random() % 100;
          // A war goes on with a 90% chance and peace breaks with 2%, so a war lasts ten turns on
          // average.
          war[r][c] = war[r][c] ? roll >= 10 : roll < 2;
        }
      }
      const std::string folder_of_game = folder.Path() + "Bench/";
      WriteFileWhole(folder_of_game + "t" + std::to_string(turn) + "(Bench).txt",
                     TableText(turn, names, war));
      // Turn 1 gets t0_1(Bench).txt; these files must not count as turns, or the benchmark's check
      // for 500 would fail.
      WriteFileWhole(folder_of_game + "t" + std::to_string(turn - 1) + "_" + std::to_string(turn) +
                         "(Bench).txt",
                     "GAME : Bench TURN = " + std::to_string(turn) + "\r\n");
    }
    return true;
  }();
  (void)written;
  return folder.Path();
}

void BM_GameHistory(benchmark::State& state) {
  const std::string& app = ProgramFolder();
  std::size_t pairs = 0;
  for (auto _ : state) {
    const GameTurns game = ReadGameTurns(app, "Bench");
    if (game.turns.size() != kTurns) state.SkipWithError("not every table was read");
    const GameHistory history = ComputeHistory(game);
    pairs = history.pairs.size();
    benchmark::DoNotOptimize(pairs);
  }
  state.counters["pairs"] = static_cast<double>(pairs);
}
BENCHMARK(BM_GameHistory)->Unit(benchmark::kMillisecond);

// The same read without the history: subtracting its time from BM_GameHistory's leaves roughly the
// cost of ComputeHistory.
void BM_ReadGameTurns(benchmark::State& state) {
  const std::string& app = ProgramFolder();
  for (auto _ : state) benchmark::DoNotOptimize(ReadGameTurns(app, "Bench"));
}
BENCHMARK(BM_ReadGameTurns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
