// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/scan/parallel_scan.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <string_view>
#include <utility>
#include <vector>

#include "core/scan/matrix_index.h"
#include "lib/in_parts.h"

namespace tumult {

namespace {

// Lines a part must hold to earn a thread: some 1 ms of scanning against a thread's start of
// some 50 us.
constexpr std::size_t kLinesPerPart = 20000;
// A part records its marks as one bit per cell; rosters too large for that are scanned whole.
constexpr std::size_t kMaxMarkBits = std::size_t{8} << 20;
// Lines between two reports of progress.
constexpr std::size_t kProgressLines = 1 << 16;

// Which cells a scan marked, and in what order it first marked them.
class MarkRecord {
 public:
  explicit MarkRecord(std::size_t rows) : rows_(rows), bits_((rows * rows + 63) / 64) {}

  void Add(RowPair pair, std::vector<RowPair>& order) {
    const std::size_t cell =
        static_cast<std::size_t>(pair.shooter) * rows_ + static_cast<std::size_t>(pair.target);
    std::uint64_t& word = bits_[cell / 64];
    const std::uint64_t bit = std::uint64_t{1} << (cell % 64);
    if ((word & bit) != 0) return;
    word |= bit;
    order.push_back(pair);
  }

 private:
  std::size_t rows_;
  std::vector<std::uint64_t> bits_;
};

}  // namespace

ScannedFire ScanLines(const LineList& report, std::size_t first, std::size_t last,
                      const LineList& table, bool bombing, bool gather_evidence,
                      RunProgress* progress) {
  // A copy of its own: the index keeps its lookups' cache, which threads may not share.
  LineList rows;
  rows.Assign(table);
  MatrixIndex matrix(rows);
  MarkRecord record(rows.Count());
  ScannedFire fire;
  std::uint64_t bytes = 0;
  last = std::min(last, report.Count());
  for (std::size_t i = first; i < last; ++i) {
    const std::string_view line = report.Get(i);
    bytes += line.size() + 2;
    const LineFire found = FindLineFire(matrix, line, bombing || gather_evidence);
    if (found.rows.Found()) {
      const bool counted = found.kind == FireKind::kBattle || bombing;
      if (counted) record.Add(found.rows, fire.marks);
      if (gather_evidence) {
        fire.evidence.Note(static_cast<std::size_t>(found.rows.shooter),
                           static_cast<std::size_t>(found.rows.target), found.kind, counted,
                           static_cast<std::int64_t>(i) + 1);
      }
    }
    if (progress != nullptr && (i - first) % kProgressLines == kProgressLines - 1) {
      progress->Scanned(bytes);
      bytes = 0;
    }
  }
  if (progress != nullptr) progress->Scanned(bytes);
  return fire;
}

ScannedFire ScanInParts(const LineList& report, const LineList& table, bool bombing,
                        bool gather_evidence, int parts, RunProgress* progress) {
  const std::size_t count = report.Count();
  // No more parts than lines: a part of no line would only cost a thread.
  const std::size_t part_count = std::clamp<std::size_t>(
      static_cast<std::size_t>(std::max(parts, 1)), 1, std::max<std::size_t>(count, 1));
  const auto begin_of = [&](std::size_t part) { return count * part / part_count; };
  std::vector<ScannedFire> scanned(part_count);
  std::vector<std::exception_ptr> errors(part_count);
  const auto scan = [&](std::size_t part) {
    try {
      scanned[part] = ScanLines(report, begin_of(part), begin_of(part + 1), table, bombing,
                                gather_evidence, progress);
    } catch (...) {
      errors[part] = std::current_exception();
    }
  };
  InParts(part_count, scan);
  for (const std::exception_ptr& error : errors) {
    if (error) std::rethrow_exception(error);
  }

  ScannedFire joined;
  MarkRecord record(table.Count());
  for (const ScannedFire& part : scanned) {
    for (const RowPair pair : part.marks) record.Add(pair, joined.marks);
  }
  joined.evidence = std::move(scanned[0].evidence);
  for (std::size_t part = 1; part < part_count; ++part) {
    joined.evidence.Merge(scanned[part].evidence);
  }
  return joined;
}

int PartsWorthScanning(std::size_t lines, std::size_t rows, int jobs) {
  if (jobs <= 1 || rows * rows > kMaxMarkBits) return 1;
  const std::size_t worth = lines / kLinesPerPart;
  return static_cast<int>(std::clamp<std::size_t>(worth, 1, static_cast<std::size_t>(jobs)));
}

}  // namespace tumult
