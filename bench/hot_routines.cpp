// SPDX-License-Identifier: GPL-3.0-or-later

// The routines a table run spends its time in, one by one: the word fields, the name lookup,
// loading a report's lines, the battle scan (on one thread and in parts) and the document.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "bench/synthetic_report.h"
#include "core/log/fire_evidence.h"
#include "core/log/log_writer.h"
#include "core/log/roster_figures.h"
#include "core/scan/parallel_scan.h"
#include "core/scan/war_matrix.h"
#include "core/table/table_document.h"
#include "core/workspace/headless_workspace.h"
#include "lib/char_set.h"
#include "lib/cp1251.h"
#include "lib/file_mapping.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "lib/str.h"
#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

constexpr std::string_view kBattleLine =
    "   Vega fires on ship Lyra : 12 hits, shields down to 40%";
constexpr std::string_view kFillerLine = "   004711  Cruiser      42.7   17  on orbit : P0815";

const std::string& Scratch() {
  static const ScratchFolder folder;
  return folder.Path();
}

// The thread counts a benchmark of parts runs on, each timed by the clock on the wall.
void OnThreadCounts(benchmark::internal::Benchmark* runs) {
  for (const int threads : {1, 2, 4, 8, 15}) runs->Arg(threads);
  runs->Unit(benchmark::kMillisecond)->UseRealTime();
}

ReportShape Shape(double size_mb, int races) {
  ReportShape shape;
  shape.size_mb = size_mb;
  shape.races = races;
  return shape;
}

// The report of that shape as a file, made once.
const std::string& ReportFile(double size_mb, int races) {
  static std::map<std::pair<double, int>, std::string> files;
  auto& path = files[{size_mb, races}];
  if (path.empty()) {
    path = Scratch() + "r" + std::to_string(races) + "_" + std::to_string(size_mb) + ".rep";
    WriteFileWhole(path, MakeSyntheticReport(Shape(size_mb, races)));
  }
  return path;
}

// A matrix row as LoadReport leaves it: name, "=", then races marks.
std::string MatrixRow(int races) {
  std::string row = "Vega=";
  for (int i = 0; i < races; ++i) row += " -";
  return row;
}

void BM_GetWord(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  std::string word;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetWord(kTabSpace, kBattleLine, n, word));
    benchmark::DoNotOptimize(word.data());
  }
}
BENCHMARK(BM_GetWord)->Arg(1)->Arg(5);

void BM_WordView(benchmark::State& state) {
  const auto n = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(WordView(kTabSpace, kBattleLine, n));
}
BENCHMARK(BM_WordView)->Arg(1)->Arg(5);

// Setting the mark of a column in the middle of a row, as a battle does.
void BM_SetWord(benchmark::State& state) {
  const auto races = static_cast<int>(state.range(0));
  const std::string row = MatrixRow(races);
  for (auto _ : state) benchmark::DoNotOptimize(SetWord(kSpaceEquals, row, races / 2 + 2, "W"));
}
BENCHMARK(BM_SetWord)->Arg(120)->Arg(254);

// What the keyword tests cost when they upper-case the whole line first.
void BM_UpCaseText(benchmark::State& state) {
  const std::string_view line = state.range(0) == 0 ? kBattleLine : kFillerLine;
  std::string copy;
  for (auto _ : state) {
    copy.assign(line);
    UpCaseText(copy);
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_UpCaseText)->Arg(0)->Arg(1);

// A line for the battle log, the exports and the window: Latin (0) or Cyrillic (1) names.
void BM_Cp1251ToUtf8(benchmark::State& state) {
  const std::string line = state.range(0) == 0
                               ? std::string(kBattleLine)
                               : Utf8ToCp1251("   Ящеры стреляют по Кентаврам : 12");
  for (auto _ : state) benchmark::DoNotOptimize(Cp1251ToUtf8(line));
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(line.size()));
}
BENCHMARK(BM_Cp1251ToUtf8)->Arg(0)->Arg(1);

// A name found among the rows; the last row is the worst case of a walk over the rows.
void BM_IndexOfName(benchmark::State& state) {
  const auto races = static_cast<int>(state.range(0));
  LineList table;
  std::string last;
  for (const auto& name : SyntheticRaceNames(races, 1)) {
    table.Append(name + "=" + MatrixRow(races).substr(5));
    last = name;
  }
  UpCaseText(last);
  for (auto _ : state) benchmark::DoNotOptimize(table.IndexOfName(last));
}
BENCHMARK(BM_IndexOfName)->Arg(10)->Arg(120)->Arg(254);

// Splitting a 10 MiB report into lines.
void BM_LineListSetText(benchmark::State& state) {
  const std::string bytes = MakeSyntheticReport(Shape(10, 120));
  LineList list;
  for (auto _ : state) {
    state.PauseTiming();
    std::string copy = bytes;
    state.ResumeTiming();
    list.SetText(std::move(copy));
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_LineListSetText)->Unit(benchmark::kMillisecond);

// Finding the lines of a mapped 100 MiB report of 120 races in as many parts as threads (the
// argument), as tumult1-cli --jobs N loads it: each time a fresh mapping into a fresh list.
void BM_SetTextInParts(benchmark::State& state) {
  const std::string& path = ReportFile(100, 120);
  const int parts = static_cast<int>(state.range(0));
  std::optional<LineList> list;
  for (auto _ : state) {
    state.PauseTiming();
    list.reset();
    std::shared_ptr<const FileMapping> mapping = FileMapping::Map(path);
    list.emplace();
    state.ResumeTiming();
    list->SetTextInParts(std::move(mapping), parts);
    benchmark::DoNotOptimize(list->Count());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(100 * 1048576));
}
BENCHMARK(BM_SetTextInParts)->Apply(OnThreadCounts);

// The file read (copied as the window holds it, or mapped as the command line does), the header,
// the roster and the empty matrix of a 10 MiB report.
void LoadReportHeld(benchmark::State& state, ReportHold report_files) {
  const auto& path = ReportFile(10, static_cast<int>(state.range(0)));
  HeadlessWorkspace views(report_files);
  for (auto _ : state) {
    views.TableView().Clear();
    benchmark::DoNotOptimize(LoadReport(views, path));
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(10 * 1048576));
}
void BM_LoadReport(benchmark::State& state) { LoadReportHeld(state, ReportHold::kCopy); }
BENCHMARK(BM_LoadReport)->Arg(10)->Arg(120)->Arg(254)->Unit(benchmark::kMillisecond);
void BM_LoadReportMapped(benchmark::State& state) { LoadReportHeld(state, ReportHold::kMapped); }
BENCHMARK(BM_LoadReportMapped)->Arg(120)->Unit(benchmark::kMillisecond);

// Loads a synthetic report of mebibytes and races into views; false, with the benchmark told why,
// when it is not taken for a report.
bool LoadForScan(benchmark::State& state, HeadlessWorkspace& views, int mebibytes, int races) {
  if (LoadReport(views, ReportFile(mebibytes, races))) return true;
  state.SkipWithError("the synthetic report was not taken for a report");
  return false;
}

// The battle scan over a 10 MiB report, each time on the empty matrix.
void BM_ScanBattles(benchmark::State& state) {
  HeadlessWorkspace views;
  if (!LoadForScan(state, views, 10, static_cast<int>(state.range(0)))) return;
  LineList empty_matrix;
  empty_matrix.Assign(views.TableView());
  for (auto _ : state) {
    state.PauseTiming();
    views.TableView().Assign(empty_matrix);
    state.ResumeTiming();
    ScanBattles(views);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(10 * 1048576));
}
BENCHMARK(BM_ScanBattles)->Arg(10)->Arg(120)->Arg(254)->Unit(benchmark::kMillisecond);

// The same scan gathering the battle log's evidence, as every run does.
void BM_ScanBattlesWithEvidence(benchmark::State& state) {
  HeadlessWorkspace views;
  if (!LoadForScan(state, views, 10, static_cast<int>(state.range(0)))) return;
  LineList empty_matrix;
  empty_matrix.Assign(views.TableView());
  for (auto _ : state) {
    state.PauseTiming();
    views.TableView().Assign(empty_matrix);
    FireEvidence evidence;
    state.ResumeTiming();
    ScanBattles(views, evidence);
    benchmark::DoNotOptimize(evidence);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(10 * 1048576));
}
BENCHMARK(BM_ScanBattlesWithEvidence)->Arg(10)->Arg(120)->Arg(254)->Unit(benchmark::kMillisecond);

// The scan with evidence of a 100 MiB report of 120 races in as many parts as threads (the
// argument), as tumult1-cli --jobs N scans it: the scan alone, without the load and the digest.
void BM_ScanInParts(benchmark::State& state) {
  HeadlessWorkspace views;
  if (!LoadForScan(state, views, 100, 120)) return;
  const int parts = static_cast<int>(state.range(0));
  for (auto _ : state) {
    const ScannedFire fire =
        ScanInParts(views.ReportView(), views.TableView(), true, true, parts, nullptr);
    benchmark::DoNotOptimize(fire.marks.data());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(100 * 1048576));
}
BENCHMARK(BM_ScanInParts)->Apply(OnThreadCounts);

// Rendering and saving the document (table file, last-table file, settings) of a scanned matrix.
void BM_WriteWarTable(benchmark::State& state) {
  const auto races = static_cast<int>(state.range(0));
  HeadlessWorkspace views;
  if (!LoadForScan(state, views, 1, races)) return;
  ScanBattles(views);
  LineList matrix;
  matrix.Assign(views.TableView());
  const std::string app_folder = Scratch() + "app" + std::to_string(races) + "/";
  std::filesystem::create_directories(app_folder);
  for (auto _ : state) {
    state.PauseTiming();
    views.TableView().Assign(matrix);
    state.ResumeTiming();
    benchmark::DoNotOptimize(WriteWarTable(views, app_folder));
  }
}
BENCHMARK(BM_WriteWarTable)->Arg(120)->Arg(254)->Unit(benchmark::kMicrosecond);

// Reading the roster figures of a report (what each run that records its reports adds).
void BM_ReadRosterFigures(benchmark::State& state) {
  HeadlessWorkspace views;
  if (!LoadForScan(state, views, 1, static_cast<int>(state.range(0)))) return;
  for (auto _ : state) benchmark::DoNotOptimize(ReadRosterFigures(views.ReportView()));
}
BENCHMARK(BM_ReadRosterFigures)->Arg(10)->Arg(120)->Arg(254)->Unit(benchmark::kMicrosecond);

// Recording a report new to the log, with a roster of that many races of three figures (0: a
// report whose roster is not recorded), in a log of a few hundred reports.
void BM_RecordReportWithRoster(benchmark::State& state) {
  const auto races = static_cast<int>(state.range(0));
  LoggedReport report;
  report.game = "Nebula";
  report.turn = 12;
  report.file_name = "nebula_t12.rep";
  for (int i = 0; i < 6; ++i) {
    report.fires.push_back({"Vega",
                            "Race" + std::to_string(i),
                            FireKind::kBattle,
                            true,
                            2,
                            {{40 + i, " Vega Hawk-3 fires on Race Drone-7 : hit"}}});
  }
  report.roster.headings = {"Tech", "Planets", "Ships"};
  for (int i = 0; i < races; ++i) {
    report.roster.races.push_back(
        {"Race" + std::to_string(i), {{2, 1.25, {}}, {3, 4.0 + i, {}}, {4, 10.0, {}}}});
  }
  const std::string app_folder = Scratch() + "record" + std::to_string(races) + "/";
  std::filesystem::create_directories(app_folder);
  std::int64_t serial = 0;
  for (auto _ : state) {
    report.sha256 = std::to_string(++serial);
    RecordReports(app_folder, {report}, "2026-12-20T08:00:00Z");
  }
}
BENCHMARK(BM_RecordReportWithRoster)->Arg(0)->Arg(7)->Arg(120)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
