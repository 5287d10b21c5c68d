#include "core/game_turns.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <unordered_map>

#include "core/game_folder.h"
#include "core/table_reader.h"
#include "lib/folder_listing.h"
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

// The turn of a file named t<N>(<folder>).txt, N written as the table writer writes it; false
// for any other name (a difference document, a copy under another name).
bool TurnOfTableName(std::string_view file, std::string_view folder, std::int32_t& turn) {
  const std::string suffix = "(" + std::string(folder) + ").txt";
  if (file.size() <= 1 + suffix.size() || file[0] != 't' || !file.ends_with(suffix)) return false;
  const std::string_view number = file.substr(1, file.size() - 1 - suffix.size());
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), turn);
  return error == std::errc() && end == number.data() + number.size() &&
         std::to_string(turn) == number;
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
  GameTurns result;
  result.game = game;
  const std::string folder_name = GameFolderName(game);
  result.folder = app_folder + folder_name + "/";
  std::error_code error;
  if (!std::filesystem::is_directory(result.folder, error)) return result;
  for (const std::string& file : ListMatchingFiles(result.folder, "t*.txt")) {
    std::int32_t named_turn = 0;
    if (!TurnOfTableName(file, folder_name, named_turn)) continue;
    LineList document;
    document.LoadFromFile(result.folder + file);
    GameTurn turn;
    std::string table_game;
    if (ReadGameTurn(document, turn, &table_game) && table_game == game &&
        turn.turn == named_turn) {
      result.turns.push_back(std::move(turn));
    }
  }
  std::sort(result.turns.begin(), result.turns.end(),
            [](const GameTurn& a, const GameTurn& b) { return a.turn < b.turn; });
  return result;
}
