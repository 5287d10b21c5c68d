/*
 * Turns a report line into matrix rows by testing its keywords first and looking up words at fixed
 * places only when they fit.
 */
#include "core/line_fire.h"

#include "core/keyword_scan.h"
#include "lib/str.h"

namespace {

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

}  // namespace

LineFire FindLineFire(MatrixIndex& matrix, std::string_view line, bool look_up_bombings) {
  const LineKeywords keywords = FindKeywords(line);
  if (keywords.battle) {
    const RowPair rows = FindByWords(matrix, line, 1, 5);
    // A battle line whose words 1 and 5 do not both name rows goes on to the bombing test.
    if (rows.Found()) return {FireKind::kBattle, rows};
  }
  if (keywords.bombing && look_up_bombings) {
    return {FireKind::kBombing, FindByWords(matrix, line, 1, 2)};
  }
  return {};
}
