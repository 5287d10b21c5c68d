#include "core/game/game_turns.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>

#include "core/game/recent_game_turns.h"
#include "core/table/column_names.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/line_list.h"
#include "lib/str.h"

namespace tumult {

namespace {

// Calls on_word(n, word) for each word of row (delimiter blank), n counting from 1, until it
// gives false. One pass over the row, where a WordView per mark would rescan it from the start.
template <typename OnWord>
void ForEachWord(std::string_view row, OnWord on_word) {
  std::size_t at = 0;
  for (int n = 1;; ++n) {
    at = row.find_first_not_of(' ', at);
    if (at == std::string_view::npos) return;
    const std::size_t end = std::min(row.find(' ', at), row.size());
    if (!on_word(n, row.substr(at, end - at))) return;
    at = end;
  }
}

// True for the columns that are their name's first: only those fire or are fired on.
std::vector<bool> FirstOfTheirName(const std::vector<std::string>& columns) {
  std::unordered_map<std::string_view, std::size_t> first;
  std::vector<bool> is_first(columns.size());
  for (std::size_t c = 0; c < columns.size(); ++c) {
    is_first[c] = first.emplace(columns[c], c).second;
  }
  return is_first;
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
  LineList rows;
  rows.Assign(document);
  std::string rule, heading;
  ExtractTableBody(rows, rule, heading);

  GameTurn read;
  read.turn = header.turn;
  read.columns = ColumnNames(rows);
  const std::size_t count = read.columns.size();
  for (std::size_t a = 0; a < count; ++a) {
    read.names.emplace_back(TrimmedSpaces(WordView(kSpaceOnly, rows[a], 2)));
    read.rip.push_back(read.names.back().find("_RIP") != std::string::npos);
  }
  // Rows in order and marks left to right, so the pairs come out ascending.
  const std::vector<bool> is_first = FirstOfTheirName(read.columns);
  for (std::size_t a = 0; a < count; ++a) {
    if (!is_first[a]) continue;
    ForEachWord(rows[a], [&](int n, std::string_view word) {
      if (n < 3) return true;  // the row number and the name
      const auto c = static_cast<std::size_t>(n - 3);
      if (c >= count) return false;
      if (word == "W" && is_first[c]) read.fire.emplace_back(a, c);
      return true;
    });
  }
  turn = std::move(read);
  if (game != nullptr) *game = header.game;
  return true;
}

GameTurns ReadGameTurns(const std::string& app_folder, std::string_view game) {
  return ReadRecentGameTurns(app_folder, game, std::numeric_limits<std::size_t>::max());
}

}  // namespace tumult
