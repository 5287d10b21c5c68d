// SPDX-License-Identifier: GPL-3.0-or-later

// The war picture of a 254-race table, as `graph` and `export` make it: the saved tables read
// (with the search for the previous turn's beside it), the layout and the file's bytes written
// whole; once more with what the program folder knows of the game (its two turns and a battle
// log of every war's fire), as `export` tells it. Target: each under 200 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/export/war_output.h"
#include "core/game/game_context.h"
#include "core/log/battle_log.h"
#include "core/picture/saved_table_picture.h"
#include "lib/files.h"
#include "tests/support/war_table_fixture.h"

using namespace tumult;

namespace {

constexpr int kRaces = 254;
constexpr int kWars = 1500;

// A program folder removed at exit with turn 9 and turn 8 of a 254-race game: wars mostly
// between neighbours in the roster, a third of them gone in turn 9; the log holds one report of
// turn 9 with every war's fire and three lines of evidence each.
class GameFolder {
 public:
  GameFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumult-picture.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern + "/";
    std::filesystem::create_directory(folder_ + "Orion");
    LoggedReport report;
    report.game = "Orion";
    report.turn = 9;
    report.file_name = "orion_t9.rep";
    report.sha256 = "09";
    std::mt19937 random(254);
    for (const int turn : {8, 9}) {
      SavedTable table;
      table.game = "Orion";
      table.turn = turn;
      for (int r = 0; r < kRaces; ++r) {
        table.rows.push_back(
            {(r % 3 ? "Race" : "\xD0\xE0\xF1\xE0") + std::to_string(r), std::string(kRaces, '-')});
      }
      for (int k = 0; k < kWars; ++k) {
        const int shooter = static_cast<int>(random() % kRaces);
        const int target = (shooter + static_cast<int>(random() % 21) + kRaces - 10) % kRaces;
        if (turn == 9 && k % 3 == 0) continue;
        table.rows[shooter].marks[target] = 'W';
        if (turn == 9) {
          const std::string line =
              table.rows[shooter].name + " fires on " + table.rows[target].name;
          report.fires.push_back({table.rows[shooter].name,
                                  table.rows[target].name,
                                  FireKind::kBattle,
                                  true,
                                  3,
                                  {{k * 3 + 1, line}, {k * 3 + 2, line}, {k * 3 + 3, line}}});
        }
      }
      WriteFileWhole(folder_ + "Orion/t" + std::to_string(turn) + "(Orion).txt",
                     FileText(WarTableLines(table)));
    }
    RecordReports(folder_, {report}, UtcTimestamp());
  }
  ~GameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Folder() const { return folder_; }
  std::string Table() const { return folder_ + "Orion/t9(Orion).txt"; }

 private:
  std::string folder_;
};

const GameFolder& Game() {
  static const GameFolder game;
  return game;
}

void WriteOutput(benchmark::State& state, WarOutput output, const char* name) {
  const std::string table = Game().Table();
  const std::string out = Game().Folder() + name;
  for (auto _ : state) {
    WarPicture picture;
    if (!ReadWarPicture(table, picture)) state.SkipWithError("no war table");
    WriteFileWhole(out, WarOutputBytes(output, picture));
  }
}

void WriteOutputInContext(benchmark::State& state, WarOutput output, const char* name) {
  const std::string table = Game().Table();
  const std::string out = Game().Folder() + name;
  for (auto _ : state) {
    WarTables tables;
    if (!ReadWarTables(table, tables)) state.SkipWithError("no war table");
    const GameContext context = ReadGameContext(Game().Folder(), tables.game, tables.current.turn);
    const WarPicture picture = BuildWarPicture(tables.game, tables.current, &*tables.previous,
                                               context.blocs ? &*context.blocs : nullptr);
    WriteFileWhole(out, WarOutputBytes(output, picture, ExportExtrasOf(context)));
  }
}

void BM_GraphSvg254(benchmark::State& state) { WriteOutput(state, WarOutput::kSvg, "out.svg"); }
void BM_GraphPng254(benchmark::State& state) { WriteOutput(state, WarOutput::kPng, "out.png"); }
void BM_ExportHtml254(benchmark::State& state) { WriteOutput(state, WarOutput::kHtml, "out.html"); }
void BM_ExportHtmlInContext254(benchmark::State& state) {
  WriteOutputInContext(state, WarOutput::kHtml, "context.html");
}
void BM_ExportJsonInContext254(benchmark::State& state) {
  WriteOutputInContext(state, WarOutput::kJson, "context.json");
}

BENCHMARK(BM_GraphSvg254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphPng254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHtml254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHtmlInContext254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportJsonInContext254)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
