// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/log/fire_source.h"

namespace tumult {

// Reading the battle log back: the fire of a turn that `explain`, the exports and the game
// context tell.

// What the log knows of shooter's fire on target in one turn of a game.
struct LoggedFireOfPair {
  std::string shooter, target;      // as the log's first matching event writes them, or empty
  std::vector<FireSource> sources;  // by report file name, then battle before bombing
  bool turn_logged = false;         // some report of that game and turn is logged
};

// Everything the log knows of one turn of a game: read once, asked pair by pair.
class LoggedTurn {
 public:
  struct Fire {
    std::string shooter, target;  // as the roster writes them
    FireSource source;
  };
  LoggedTurn() = default;
  // The turn of these fires (by report file name, then battle before bombing), indexed by pair;
  // logged tells whether some report of that game and turn is logged.
  LoggedTurn(std::vector<Fire> fires, bool logged);

  const std::vector<Fire>& Fires() const { return fires_; }
  bool Logged() const { return logged_; }
  // The fire of shooter on target (names compared without regard to letter case, a logged
  // name up to its first "="), in the order of Fires; a lookup in the index, whatever the
  // number of fires.
  LoggedFireOfPair FireOf(std::string_view shooter, std::string_view target) const;

 private:
  std::vector<Fire> fires_;
  bool logged_ = false;
  // By the folded names of shooter and target (PairKey), the indexes of their fires in order.
  std::unordered_map<std::string, std::vector<std::size_t>> by_pair_;
};

// The logged fire of one turn of a game (the game exactly). No log gives nothing. Throws
// FileError "Unable to read <path>: <reason>".
LoggedTurn ReadLoggedTurn(const std::string& app_folder, std::string_view game, std::int32_t turn);

// ReadLoggedTurn(...).FireOf(shooter, target).
LoggedFireOfPair FindLoggedFire(const std::string& app_folder, std::string_view game,
                                std::int32_t turn, std::string_view shooter,
                                std::string_view target);

}  // namespace tumult
