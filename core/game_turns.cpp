// The reading of one saved table as a known turn. (The game's folder of turns, ReadGameTurns,
// lives with the war history.)
#include "core/game_turns.h"

#include <string_view>
#include <unordered_map>

#include "core/table_reader.h"
#include "lib/char_set.h"
#include "lib/line_list.h"
#include "lib/str.h"

namespace {

// Searches from the front again after each removal, so a marker that forms when the halves around
// a removed one meet goes too: "A_R_RIPIP" becomes "A_RIP", then "A".
std::string WithoutRip(std::string_view name) {
  std::string column(name);
  for (std::size_t at = column.find("_RIP"); at != std::string::npos; at = column.find("_RIP")) {
    column.erase(at, 4);
  }
  return column;
}

// The words of a body row split at blanks once, so each row costs one pass whatever its width.
std::vector<std::string_view> RowWords(std::string_view row) {
  // The words are views into row, good only while the row's text stays unchanged.
  std::vector<std::string_view> words;
  std::size_t i = 0;
  while (i < row.size()) {
    while (i < row.size() && row[i] == ' ') ++i;
    const std::size_t start = i;
    while (i < row.size() && row[i] != ' ') ++i;
    if (i > start) words.push_back(row.substr(start, i - start));
  }
  return words;
}

}  // namespace

int GameTurn::ColumnOf(std::string_view name) const {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    if (columns[c] == name) return static_cast<int>(c);
  }
  return -1;
}

// Both names must come without "_RIP", as columns holds them: a name with the marker finds no
// column and gives false. Repeated names need no care here, since ColumnOf and fire both use a
// name's first column.
bool GameTurn::Fires(std::string_view shooter, std::string_view target) const {
  const int a = ColumnOf(shooter);
  const int c = ColumnOf(target);
  if (a < 0 || c < 0) return false;
  for (const auto& pair : fire) {
    if (pair.first == a && pair.second == c) return true;
  }
  return false;
}

bool ReadGameTurn(const LineList& document, GameTurn& turn, std::string* game) {
  TableHeader header;
  // A refused document leaves turn and game untouched.
  if (!ReadTableHeader(document, header)) return false;
  LineList body;
  body.Assign(document);
  std::string rule, heading;
  ExtractTableBody(body, rule, heading);

  turn = GameTurn();
  turn.turn = header.turn;
  std::unordered_map<std::string_view, int> first_column;
  std::vector<bool> is_first;
  for (std::size_t r = 0; r < body.Count(); ++r) {
    const std::string_view name = TrimmedSpaces(WordView(kSpaceOnly, body[r], 2));
    turn.names.emplace_back(name);
    turn.columns.push_back(WithoutRip(name));
    turn.rip.push_back(name.find("_RIP") != std::string_view::npos);
  }
  // The map's keys are views into the strings of turn.columns, so this loop must wait until that
  // vector has stopped growing. emplace refuses a name already present: columns A, B, A give true,
  // true, false.
  for (std::size_t c = 0; c < turn.columns.size(); ++c) {
    is_first.push_back(first_column.emplace(turn.columns[c], static_cast<int>(c)).second);
  }
  for (std::size_t a = 0; a < body.Count(); ++a) {
    if (!is_first[a]) continue;
    const std::vector<std::string_view> words = RowWords(body[a]);
    // words counts from 0, so words[1] is the name and words[2] the mark on column 0. A row that
    // ends early simply has no fire on the remaining columns.
    for (std::size_t c = 0; c < turn.columns.size() && c + 2 < words.size(); ++c) {
      if (is_first[c] && words[c + 2] == "W") {
        turn.fire.emplace_back(static_cast<int>(a), static_cast<int>(c));
      }
    }
  }
  if (game != nullptr) *game = header.game;
  return true;
}
