// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/war_matrix.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "core/log/fire_evidence.h"
#include "core/messages.h"
#include "core/scan/line_fire.h"
#include "core/scan/matrix_index.h"
#include "core/scan/matrix_row.h"
#include "core/scan/parallel_scan.h"
#include "core/scan/report_file.h"
#include "lib/fill_in.h"
#include "lib/report_header.h"
#include "lib/str.h"
#include "lib/yield.h"

namespace tumult {

namespace {

void Mark(MatrixIndex& matrix, RowPair pair) {
  matrix.Mark(static_cast<std::size_t>(pair.shooter), static_cast<std::size_t>(pair.target));
}

void Note(FireEvidence* evidence, RowPair pair, FireKind kind, bool counted, std::size_t index) {
  if (evidence == nullptr) return;
  evidence->Note(static_cast<std::size_t>(pair.shooter), static_cast<std::size_t>(pair.target),
                 kind, counted, static_cast<std::int64_t>(index) + 1);
}

// 100 * done / total to the nearest whole number, a half going to the even neighbour.
int RoundedPercent(std::size_t done, std::size_t total) {
  const std::uint64_t scaled = 100 * static_cast<std::uint64_t>(done);
  std::uint64_t percent = scaled / total;
  const std::uint64_t twice_rest = 2 * (scaled % total);
  if (twice_rest > total || (twice_rest == total && percent % 2 == 1)) ++percent;
  return static_cast<int>(percent);
}

// The scan's gauge, told each change of RoundedPercent(done, total). The percentage grows with
// done, so the count at which it next changes is sought once per change rather than the
// percentage worked out (two divisions) for every line.
class ScanGauge {
 public:
  explicit ScanGauge(Workspace& views) : views_(views) {}

  void Done(std::size_t done, std::size_t total) {
    if (done < next_ && total == total_) return;
    const int progress = RoundedPercent(done, total);
    if (progress != shown_) {
      views_.SetGauge(Workspace::Gauge::kLineScan, progress);
      shown_ = progress;
    }
    total_ = total;
    // The least count past done with another percentage, or past total when there is none.
    std::size_t low = done + 1;
    std::size_t high = total + 1;
    while (low < high) {
      const std::size_t middle = low + (high - low) / 2;
      if (RoundedPercent(middle, total) != progress) {
        high = middle;
      } else {
        low = middle + 1;
      }
    }
    next_ = low;
  }

 private:
  Workspace& views_;
  int shown_ = 0;
  std::size_t total_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

// The part of LoadReport after the report is in the report view.
static bool TakeLoadedReport(Workspace& views) {
  const YieldFn yield = [&views] { views.Yield(); };
  LineList& report = views.ReportView();
  ReportHeader header;
  if (report.Empty() || !ReadReportHeader(report, header, yield)) return false;

  views.SetTurn(header.TurnNumber);
  views.SetFieldText(Workspace::Field::kRaces, std::to_string(header.PlayerCount));
  views.SetFieldText(Workspace::Field::kPlanets, std::to_string(header.PlanetCount));
  views.SetFieldText(Workspace::Field::kSize, std::to_string(header.MapSize));
  views.SetFieldText(Workspace::Field::kGame, header.GameName);
  views.Yield();

  LineList& races = views.RaceList();
  ExtractRoster(report, races, yield);
  views.Yield();
  if (races.Count() > kMaxRaces) {
    views.ShowMessage(TooManyRacesMessage(races.Count()), "");
    return false;
  }

  views.ShowTableView(false);
  views.ShowGauge(Workspace::Gauge::kLineScan, true);
  views.Yield();

  views.SortRaceList();

  LineList& table = views.TableView();
  for (std::size_t i = 0; i < races.Count(); ++i) {
    std::string name;
    if (GetWord(kTabSpace, races.Get(i), 1, name)) {
      TrimSpaces(name);
      table.Append(name + "=");
    }
    views.Yield();
  }
  views.Yield();

  // Every mark "-", appended to a row whose only word is its name; a name that holds "=" splits
  // into more words, and MatrixRow decides as SetWord word by word would. Word numbers are not held
  // to 255, so a roster of any size gets a row and a column for every race.
  const std::size_t rows = table.Count();
  std::string marks;
  for (std::size_t m = 0; m < rows; ++m) marks += " -";
  for (std::size_t r = 0; r < rows; ++r) {
    const std::string_view row = table.Get(r);
    if (row.find('=') == row.size() - 1) {
      table.Put(r, std::string(row) + marks);
    } else {
      table.Put(r, MatrixRow(row, rows));
    }
    views.Yield();
  }
  views.Yield();
  return true;
}

bool LoadReport(Workspace& views, const std::string& path, ReadableKinds kinds,
                const BytesReadFn& bytes_read) {
  LoadReportView(views, path, kinds, bytes_read);
  return TakeLoadedReport(views);
}

bool LoadReportText(Workspace& views, std::string bytes) {
  LoadReportBytes(views.ReportView(), std::move(bytes), [&views] { views.Yield(); });
  return TakeLoadedReport(views);
}

std::string TooManyRacesMessage(std::size_t races) {
  return FillIn(
      TrN("The report lists {1} race; a war table holds at most {2}: no war table written",
          "The report lists {1} races; a war table holds at most {2}: no war table "
          "written",
          static_cast<unsigned long>(races)),
      {std::to_string(races), std::to_string(kMaxRaces)});
}

namespace {

// Lines between two reports of progress.
constexpr std::size_t kProgressLines = 1 << 16;

void Scan(Workspace& views, FireEvidence* evidence) {
  LineList& report = views.ReportView();
  MatrixIndex matrix(views.TableView());
  views.SetGauge(Workspace::Gauge::kLineScan, 0);
  views.ShowGauge(Workspace::Gauge::kLineScan, true);

  const int parts = PartsWorthScanning(report.Count(), views.TableView().Count(), views.ScanJobs());
  if (parts > 1) {
    // Workspace that may scan in parallel keep their bombing switch as it is for the whole run.
    ScannedFire fire =
        ScanInParts(report, views.TableView(), views.SwitchOn(Workspace::Switch::kBombing),
                    evidence != nullptr, parts, views.Progress());
    for (const RowPair pair : fire.marks) Mark(matrix, pair);
    if (evidence != nullptr) evidence->Merge(fire.evidence);
  } else {
    ScanGauge gauge(views);
    RunProgress* const progress = views.Progress();
    std::uint64_t scanned = 0;
    // The count is asked anew each time: a yield may let another handler replace the report.
    for (std::size_t i = 0; i < report.Count(); ++i) {
      const std::string_view line = report.Get(i);
      // The switch is read for every line, as it may change during the scan. Bombings it does
      // not count are still looked up when the evidence is gathered.
      const bool bombing = views.SwitchOn(Workspace::Switch::kBombing);
      const LineFire fire = FindLineFire(matrix, line, bombing || evidence != nullptr);
      if (fire.rows.Found()) {
        const bool counted = fire.kind == FireKind::kBattle || bombing;
        if (counted) Mark(matrix, fire.rows);
        Note(evidence, fire.rows, fire.kind, counted, i);
      }
      gauge.Done(i + 1, report.Count());
      if (progress != nullptr) {
        scanned += line.size() + 2;
        if (i % kProgressLines == kProgressLines - 1) {
          progress->Scanned(scanned);
          scanned = 0;
        }
      }
      views.Yield();
    }
    if (progress != nullptr) progress->Scanned(scanned);
  }
  views.SetGauge(Workspace::Gauge::kLineScan, 100);
  views.ShowGauge(Workspace::Gauge::kLineScan, false);
}

}  // namespace

void ScanBattles(Workspace& views) { Scan(views, nullptr); }

void ScanBattles(Workspace& views, FireEvidence& evidence) { Scan(views, &evidence); }

void MarkScannedFire(Workspace& views, const ScannedFire& fire, FireEvidence& evidence) {
  MatrixIndex matrix(views.TableView());
  views.SetGauge(Workspace::Gauge::kLineScan, 0);
  views.ShowGauge(Workspace::Gauge::kLineScan, true);
  for (const RowPair pair : fire.marks) Mark(matrix, pair);
  evidence.Merge(fire.evidence);
  views.SetGauge(Workspace::Gauge::kLineScan, 100);
  views.ShowGauge(Workspace::Gauge::kLineScan, false);
}

}  // namespace tumult
