#include "core/game/recent_game_turns.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

#include "core/game_folder.h"
#include "lib/folder_listing.h"
#include "lib/line_list.h"

namespace tumult {

namespace {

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

GameTurns ReadRecentGameTurns(const std::string& app_folder, std::string_view game,
                              std::size_t count, std::int32_t up_to) {
  GameTurns result;
  result.game = game;
  const std::string folder_name = GameFolderName(game);
  result.folder = app_folder + folder_name + "/";
  std::error_code error;
  if (!std::filesystem::is_directory(result.folder, error)) return result;

  // A table is a known turn only when its header names the turn of its file name, so each
  // turn has one candidate file and the newest candidates give the newest known turns.
  std::vector<std::pair<std::int32_t, std::string>> candidates;
  for (std::string& file : ListMatchingFiles(result.folder, "t*.txt")) {
    std::int32_t turn = 0;
    if (TurnOfTableName(file, folder_name, turn) && turn <= up_to) {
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

}  // namespace tumult
