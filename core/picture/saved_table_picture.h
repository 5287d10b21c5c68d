// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

#include "core/game/blocs.h"
#include "core/game/game_turns.h"
#include "core/picture/war_picture.h"

namespace tumult {

// A saved table and the previous turn's table found beside it (as the comparison finds it),
// read as known turns.
struct WarTables {
  std::string game;  // the table's header's, cp1251
  GameTurn current;
  std::optional<GameTurn> previous;  // none when no such table is beside it
};

// The tables of the saved table at table_path. False when the file is no war table. Throws
// FileError when a file cannot be read or the folder listed.
bool ReadWarTables(const std::string& table_path, WarTables& tables);

// The picture of the saved table at table_path against the previous turn's table beside it;
// blocs, when given, placed together. False when the file is no war table. Throws FileError
// as ReadWarTables does.
bool ReadWarPicture(const std::string& table_path, WarPicture& picture,
                    const BlocReading* blocs = nullptr);

}  // namespace tumult
