// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace tumult {

// The intensity of every pair's fire in every logged turn of a game, read in one query: for a
// long game, or one turn of it for a picture.
class GameFireLines {
 public:
  // shooter's report lines on target in turn (battles, and bombings the switch counted) in the
  // report of the turn that records the most of them; names compared without regard to letter
  // case and "_RIP". None when no report of the turn is logged; 0 when one is and none shows it.
  std::optional<std::int64_t> Intensity(std::int32_t turn, std::string_view shooter,
                                        std::string_view target) const;

  // For ReadGameFireLines: turn has a logged report; a report of it shows lines of that fire.
  void AddLoggedTurn(std::int32_t turn) { logged_.insert(turn); }
  void AddReportLines(std::int32_t turn, std::string_view shooter, std::string_view target,
                      std::int64_t lines);

 private:
  std::unordered_set<std::int32_t> logged_;
  // By turn and folded pair, the most lines one report shows.
  std::unordered_map<std::string, std::int64_t> most_;
};

// The fire lines of game (its name exactly) in the battle log under app_folder; no log gives
// none; with turn, only that turn's. Throws FileError "Unable to read <path>: <reason>".
GameFireLines ReadGameFireLines(const std::string& app_folder, std::string_view game,
                                std::optional<std::int32_t> turn = std::nullopt);

}  // namespace tumult
