#include "core/war_matrix.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/fire_evidence.h"
#include "core/keyword_scan.h"
#include "core/matrix_index.h"
#include "core/matrix_row.h"
#include "core/report_file.h"
#include "lib/report_header.h"
#include "lib/str.h"
#include "lib/yield.h"

namespace {

// The rows named by words first and second of line: shooter and target, or -1 for either when
// a word is missing or names no row.
struct RowPair {
  std::int64_t shooter = -1, target = -1;
  bool Found() const { return shooter >= 0 && target >= 0; }
};

RowPair FindByWords(MatrixIndex& matrix, std::string_view line, std::int32_t first,
                    std::int32_t second) {
  const std::string_view attacker = WordView(kTabSpace, line, first);
  if (attacker.empty()) return {};
  const std::int64_t row = matrix.Find(attacker);
  if (row < 0) return {};
  const std::string_view attacked = WordView(kTabSpace, line, second);
  if (attacked.empty()) return {};
  return {row, matrix.Find(attacked)};
}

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
  explicit ScanGauge(Views& views) : views_(views) {}

  void Done(std::size_t done, std::size_t total) {
    if (done < next_ && total == total_) return;
    const int progress = RoundedPercent(done, total);
    if (progress != shown_) {
      views_.SetGauge(Views::Gauge::kLineScan, progress);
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
  Views& views_;
  int shown_ = 0;
  std::size_t total_ = 0;
  std::size_t next_ = 0;
};

}  // namespace

bool LoadReport(Views& views, const std::string& path, ReadableKinds kinds) {
  const YieldFn yield = [&views] { views.Yield(); };
  LoadReportView(views, path, kinds);
  LineList& report = views.ReportView();
  ReportHeader header;
  if (report.Empty() || !ReadReportHeader(report, header, yield)) return false;

  views.SetTurn(header.TurnNumber);
  views.SetFieldText(Views::Field::kRaces, std::to_string(header.PlayerCount));
  views.SetFieldText(Views::Field::kPlanets, std::to_string(header.PlanetCount));
  views.SetFieldText(Views::Field::kSize, std::to_string(header.MapSize));
  views.SetFieldText(Views::Field::kGame, header.GameName);
  views.Yield();

  LineList& races = views.RaceList();
  ExtractRoster(report, races, yield);
  views.Yield();
  if (races.Count() > kMaxRaces) {
    views.ShowMessage(TooManyRacesMessage(races.Count()), "");
    return false;
  }

  views.ShowTableView(false);
  views.ShowGauge(Views::Gauge::kLineScan, true);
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

std::string TooManyRacesMessage(std::size_t races) {
  return "The report lists " + std::to_string(races) + " races; a war table holds at most " +
         std::to_string(kMaxRaces) + ": no war table written";
}

namespace {

void Scan(Views& views, FireEvidence* evidence) {
  LineList& report = views.ReportView();
  MatrixIndex matrix(views.TableView());
  views.SetGauge(Views::Gauge::kLineScan, 0);
  views.ShowGauge(Views::Gauge::kLineScan, true);

  ScanGauge gauge(views);
  // The count is asked anew each time: a yield may let another handler replace the report.
  for (std::size_t i = 0; i < report.Count(); ++i) {
    const std::string_view line = report.Get(i);
    const LineKeywords keywords = FindKeywords(line);
    bool battle = false;
    if (keywords.battle) {
      const RowPair pair = FindByWords(matrix, line, 1, 5);
      battle = pair.Found();
      if (battle) {
        Mark(matrix, pair);
        Note(evidence, pair, FireKind::kBattle, true, i);
      }
    }
    if (!battle && keywords.bombing) {
      // The switch is read for every line, as it may change during the scan. Bombings it does
      // not count are still looked up when the evidence is gathered.
      const bool counted = views.SwitchOn(Views::Switch::kBombing);
      if (counted || evidence != nullptr) {
        const RowPair pair = FindByWords(matrix, line, 1, 2);
        if (pair.Found()) {
          if (counted) Mark(matrix, pair);
          Note(evidence, pair, FireKind::kBombing, counted, i);
        }
      }
    }
    gauge.Done(i + 1, report.Count());
    views.Yield();
  }
  views.SetGauge(Views::Gauge::kLineScan, 100);
  views.ShowGauge(Views::Gauge::kLineScan, false);
}

}  // namespace

void ScanBattles(Views& views) { Scan(views, nullptr); }

void ScanBattles(Views& views, FireEvidence& evidence) { Scan(views, &evidence); }
