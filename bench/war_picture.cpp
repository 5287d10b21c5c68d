// The war picture of a 254-race table, as `graph` and `export` make it: the saved tables read
// (with the search for the previous turn's beside it), the layout and the file's bytes written
// whole. Target: each under 200 ms.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "core/war_output.h"
#include "core/war_table_picture.h"
#include "lib/files.h"
#include "tests/support/war_table_fixture.h"

namespace {

constexpr int kRaces = 254;
constexpr int kWars = 1500;

// Turn 9 and turn 8 of a 254-race game in a scratch folder removed at exit: wars mostly between
// neighbours in the roster, a third of them gone in turn 9.
class GameFolder {
 public:
  GameFolder() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "tumult-picture.XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    folder_ = pattern + "/";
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
      }
      WriteFileWhole(folder_ + "t" + std::to_string(turn) + "(Orion).txt",
                     FileText(WarTableLines(table)));
    }
  }
  ~GameFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
  const std::string& Folder() const { return folder_; }
  std::string Table() const { return folder_ + "t9(Orion).txt"; }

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

void BM_GraphSvg254(benchmark::State& state) { WriteOutput(state, WarOutput::kSvg, "out.svg"); }
void BM_GraphPng254(benchmark::State& state) { WriteOutput(state, WarOutput::kPng, "out.png"); }
void BM_ExportHtml254(benchmark::State& state) { WriteOutput(state, WarOutput::kHtml, "out.html"); }

BENCHMARK(BM_GraphSvg254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphPng254)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExportHtml254)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
