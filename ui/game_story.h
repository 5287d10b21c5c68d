#pragma once

#include "core/game/blocs.h"
#include "core/game/war_history.h"
#include "core/log/fire_source.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace tumult {

// What the window's pages and tooltips tell of the current table's game beyond the table: its
// war history, the blocs inferred up to the table's turn, the turn's news and the evidence of
// each mark. One reader fills it from the program folder; the pages only show it. Names are
// cp1251.
struct GameStory {
  GameHistory history;
  std::optional<BlocReading> blocs;  // none when the table's turn is no known turn
  // The news as `news` prints them (UTF-8): a heading, then one sentence each; empty: none.
  std::vector<std::string> news_lines;
  // The logged evidence of shooter's fire on target (names as the table writes them); none
  // given: nothing is known beyond the table. Throws FileError.
  std::function<std::vector<FireSource>(const std::string& shooter, const std::string& target)>
      sources;
};

// Reads the story of game's turn under app_folder. Throws FileError.
using GameStoryReader = std::function<GameStory(const std::string& app_folder,
                                                const std::string& game, std::int32_t turn)>;

}  // namespace tumult
