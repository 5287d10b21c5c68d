#include "core/game_turns.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

#include "core/recent_game_turns.h"
#include "core/table_reader.h"
#include "lib/str.h"

namespace {

constexpr std::string_view kRip = "_RIP";

std::string WithoutRip(std::string_view name) {
  std::string column(name);
  for (std::size_t at = column.find(kRip); at != std::string::npos; at = column.find(kRip)) {
    column.erase(at, kRip.size());
  }
  return column;
}

// Calls on_mark(c) for each word "W" of row (delimiter blank) that is the mark on a column c,
// counted from 0: the mark on column c is word c + 3 counted from 1. The scan has a branch
// only at a "W" that starts a word, as the words' lengths would mislead the branch predictor.
template <typename OnMark>
void ForEachFireMark(std::string_view row, OnMark on_mark) {
  const char* text = row.data();
  const std::size_t size = row.size();
  int word = 0;
  bool after_space = true;
  for (std::size_t i = 0; i < size; ++i) {
    const bool space = text[i] == ' ';
    const bool starts = !space & after_space;
    word += starts;
    if (starts & (text[i] == 'W') & (i + 1 == size || text[i + 1] == ' ')) {
      if (word >= 3) on_mark(word - 3);
    }
    after_space = space;
  }
}

}  // namespace

int GameTurn::ColumnOf(std::string_view name) const {
  const auto found = std::find(columns.begin(), columns.end(), name);
  return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

bool GameTurn::Fires(std::string_view shooter, std::string_view target) const {
  const int a = ColumnOf(shooter);
  const int c = ColumnOf(target);
  return a >= 0 && c >= 0 && std::binary_search(fire.begin(), fire.end(), std::pair(a, c));
}

bool ReadGameTurn(const LineList& document, GameTurn& turn, std::string* game) {
  TableHeader header;
  if (!ReadTableHeader(document, header)) return false;
  if (game != nullptr) *game = header.game;
  turn = GameTurn();
  turn.turn = header.turn;

  LineList rows;
  rows.Assign(document);
  std::string rule, heading;
  ExtractTableBody(rows, rule, heading);
  // first[j]: the first column of column j's name, so later namesakes map onto it.
  std::vector<int> first;
  std::unordered_map<std::string, int> first_of_name;
  for (std::size_t j = 0; j < rows.Count(); ++j) {
    const std::string_view name = TrimmedSpaces(WordView(kSpaceOnly, rows[j], 2));
    turn.names.emplace_back(name);
    turn.rip.push_back(name.find(kRip) != std::string_view::npos);
    turn.columns.push_back(WithoutRip(name));
    first.push_back(
        first_of_name.try_emplace(turn.columns.back(), static_cast<int>(j)).first->second);
  }
  const int columns = static_cast<int>(turn.columns.size());
  for (int a = 0; a < columns; ++a) {
    if (first[a] != a) continue;
    ForEachFireMark(rows[a], [&](int c) {
      if (c < columns && first[c] == c) turn.fire.emplace_back(a, c);
    });
  }
  return true;
}

GameTurns ReadGameTurns(const std::string& app_folder, std::string_view game) {
  return ReadRecentGameTurns(app_folder, game, std::numeric_limits<std::size_t>::max());
}
