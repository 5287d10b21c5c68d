// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/game_turns.h"

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <system_error>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/game_folder.h"
#include "core/table/column_names.h"
#include "core/table/game_folder_search.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/folder_listing.h"
#include "lib/line_list.h"
#include "lib/race_name.h"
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
  const LineList rows = TableBody(document);

  GameTurn read;
  read.turn = header.turn;
  read.columns = ColumnNames(rows);
  const std::size_t count = read.columns.size();
  for (std::size_t a = 0; a < count; ++a) {
    read.names.emplace_back(TrimmedSpaces(WordView(kSpaceOnly, rows[a], 2)));
    read.rip.push_back(IsOutName(read.names.back()));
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

GameTurns ReadRecentGameTurns(const std::string& app_folder, std::string_view game,
                              std::size_t count, std::int32_t up_to) {
  GameTurns result;
  result.game = game;
  const std::string folder_name = GameFolderName(game);
  result.folder = FindGameFolder(app_folder, game);
  std::error_code error;
  if (!std::filesystem::is_directory(result.folder, error)) return result;

  // A table is a known turn only when its header names the turn of its file name, so each
  // turn has one candidate file and the newest candidates give the newest known turns.
  std::vector<std::pair<std::int32_t, std::string>> candidates;
  for (std::string& file : ListMatchingFiles(result.folder, "t*.txt")) {
    std::int32_t turn = 0;
    if (TurnOfTableFileName(file, folder_name, turn) && turn <= up_to) {
      candidates.emplace_back(turn, std::move(file));
    }
  }
  std::sort(candidates.begin(), candidates.end(), std::greater<>());
  for (const auto& [named_turn, file] : candidates) {
    if (result.turns.size() == count) break;
    LineList document;
    document.LoadFromFile(result.folder + file);
    GameTurn turn;
    std::string table_game;
    if (ReadGameTurn(document, turn, &table_game) && table_game == game &&
        turn.turn == named_turn) {
      result.turns.push_back(std::move(turn));
    }
  }
  std::reverse(result.turns.begin(), result.turns.end());
  return result;
}

std::optional<std::size_t> IndexOfTurn(const GameTurns& game, std::int32_t turn) {
  const auto found = std::find_if(game.turns.begin(), game.turns.end(),
                                  [turn](const GameTurn& known) { return known.turn == turn; });
  if (found == game.turns.end()) return std::nullopt;
  return static_cast<std::size_t>(found - game.turns.begin());
}

}  // namespace tumult
