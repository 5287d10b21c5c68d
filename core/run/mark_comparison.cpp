// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/run/mark_comparison.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "core/table/column_names.h"
#include "core/table/race_row_index.h"
#include "core/table/table_reader.h"
#include "lib/str.h"

namespace tumult {

namespace {

// For each current column, the first previous column of the same name (exact bytes), or -1 for
// a race new in the game; none when both tables name the same columns in the same order.
std::optional<std::vector<std::ptrdiff_t>> ColumnsByName(const LineList& current_rows,
                                                         const LineList& previous_rows) {
  const std::vector<std::string> current = ColumnNames(current_rows);
  const std::vector<std::string> previous = ColumnNames(previous_rows);
  if (current == previous) return std::nullopt;
  std::vector<std::ptrdiff_t> columns;
  columns.reserve(current.size());
  for (const std::string& name : current) {
    const auto found = std::find(previous.begin(), previous.end(), name);
    columns.push_back(found == previous.end() ? -1 : found - previous.begin());
  }
  return columns;
}

// The previous marks moved under the current columns: a mark of column c stands at index 2c
// (from 0) of a marks text. A race new in the game, or a mark the previous text is too short to
// hold, reads "-"; every other position is blank.
std::string AlignedMarks(std::string_view previous, const std::vector<std::ptrdiff_t>& columns,
                         std::size_t length) {
  std::string aligned(length, ' ');
  for (std::size_t c = 0; c < columns.size() && 2 * c < length; ++c) {
    const std::size_t from = static_cast<std::size_t>(2 * columns[c]);
    aligned[2 * c] = columns[c] >= 0 && from < previous.size() ? previous[from] : '-';
  }
  return aligned;
}

}  // namespace

std::string CompareMarks(std::string_view current, std::string_view previous) {
  if (current.empty() || previous.empty()) return std::string();
  // Not capped at 255 characters, so tables of more than 128 races compare in full.
  std::string difference(std::max(current.size(), previous.size()), ' ');
  const std::size_t shorter = std::min(current.size(), previous.size());
  for (std::size_t i = 0; i < shorter; ++i) {
    if (current[i] != previous[i]) difference[i] = current[i] == 'W' ? 'W' : '-';
  }
  return difference;
}

std::vector<std::string> ChangedRaceLines(const LineList& current, const LineList& previous,
                                          int width) {
  // When a race joined or left the game the columns shift, so the previous marks are then
  // followed by race name rather than by position.
  const std::optional<std::vector<std::ptrdiff_t>> columns = ColumnsByName(current, previous);
  const RaceRowIndex current_rows(current);
  const RaceRowIndex previous_rows(previous);
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < current.Count(); ++i) {
    std::int32_t number = 0;
    std::string name;
    ParseTableRow(current[i], number, name);
    if (name.empty()) continue;
    // Both lookups find the first row of the name, so two rows sharing a name compare alike.
    const std::string current_marks = current_rows.Marks(name);
    std::string previous_marks = previous_rows.Marks(name);
    if (current_marks.empty() || previous_marks.empty()) continue;
    if (columns) previous_marks = AlignedMarks(previous_marks, *columns, current_marks.size());
    if (current_marks == previous_marks) continue;
    lines.push_back(ZeroPadNumber(number, 3) + " " + PadText(name, ' ', width, true) + " " +
                    CompareMarks(current_marks, previous_marks));
  }
  return lines;
}

}  // namespace tumult
