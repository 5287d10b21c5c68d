// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tumult {

// The saved war tables of one game read back as names and fire: what the war history, the
// inferred blocs and the turn's news work on. Names are cp1251.

// One known turn: a saved table t<N>(<game folder>).txt that the table reader accepts with the
// game's name (exact bytes) and turn N.
struct GameTurn {
  std::int32_t turn = 0;
  // The column names: for each body row in order its word 2 (delimiter blank), blanks trimmed,
  // every "_RIP" removed. Column j belongs to the race of body row j; names may repeat.
  std::vector<std::string> columns;
  // Per column: its row's word 2 as the table writes it ("_RIP" included).
  std::vector<std::string> names;
  // Per column: its row's word 2 holds "_RIP" (the race is out of the game).
  std::vector<bool> rip;
  // The pairs (shooter column, target column) whose mark is "W": the mark of row a on column c
  // is word c + 2 of row a. Where two rows bear one name, only the first row and the first
  // column of that name count, so both indexes are always a name's first column. Ascending.
  std::vector<std::pair<int, int>> fire;

  // The first column named name (exact bytes), or -1.
  int ColumnOf(std::string_view name) const;
  bool Fires(std::string_view shooter, std::string_view target) const;
};

class LineList;

// A saved table's document read as a known turn of its header's turn (its game into game when
// not null). False when the document is no war table (the table reader does not accept it).
bool ReadGameTurn(const LineList& document, GameTurn& turn, std::string* game = nullptr);

struct GameTurns {
  std::string game;             // as asked, cp1251
  std::string folder;           // the game folder read, with trailing "/"
  std::vector<GameTurn> turns;  // the known turns, ascending, one per turn number
};

// The known turns of game under app_folder, in the game's folder as FindGameFolder finds it.
// No folder, or no table in it, gives no turns. Throws FileError when the folder cannot be
// listed or a table cannot be read.
GameTurns ReadGameTurns(const std::string& app_folder, std::string_view game);

// The last count known turns of game up to turn up_to, exactly those that ReadGameTurns would
// give last, but reading only as many tables as it takes: the files named as tables are tried
// newest first by the turn in their names. So the blocs and the news of a long game cost a few
// tables, not all of them. Throws FileError as ReadGameTurns does.
GameTurns ReadRecentGameTurns(const std::string& app_folder, std::string_view game,
                              std::size_t count,
                              std::int32_t up_to = std::numeric_limits<std::int32_t>::max());

// The index of known turn `turn` in game.turns, if it is one.
std::optional<std::size_t> IndexOfTurn(const GameTurns& game, std::int32_t turn);

}  // namespace tumult
