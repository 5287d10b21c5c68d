// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/mark_explanation.h"

#include "core/game_folder.h"
#include "core/log/battle_log.h"
#include "core/table/game_folder_search.h"
#include "core/table/table_reader.h"
#include "lib/char_set.h"
#include "lib/files.h"
#include "lib/line_list.h"
#include "lib/str.h"

namespace tumult {

namespace {

// The body row (0-based) whose word 2 is the first to equal name without regard to letter
// case, by the report lookup's comparison; -1 when none.
std::int64_t FindBodyRow(const LineList& body, std::string_view name) {
  // One "name=" entry is made for each body row, even for repeated names, so an index in this list
  // is also a row number in body.
  LineList names;
  for (std::size_t i = 0; i < body.Count(); ++i) {
    names.Append(std::string(WordView(kSpaceOnly, body[i], 2)) + "=");
  }
  return names.IndexOfName(name);
}

// Fills in the table's side of the explanation; the caller has already checked that the file
// exists and belongs to the game.
void ReadMark(const std::string& path, std::string_view shooter, std::string_view target,
              MarkExplanation& explanation) {
  LineList table;
  table.LoadFromFile(path);
  const LineList body = TableBody(table);
  const std::int64_t row = FindBodyRow(body, shooter);
  // Columns stand in the same order as rows, so the target's column is found by looking for its
  // row.
  const std::int64_t column = FindBodyRow(body, target);
  explanation.shooter_in_table = row >= 0;
  explanation.target_in_table = column >= 0;
  // Each name is taken before the early return, so a race that is in the table gets the table's
  // spelling even when the other one is missing.
  if (row >= 0) explanation.shooter = WordView(kSpaceOnly, body[row], 2);
  if (column >= 0) explanation.target = WordView(kSpaceOnly, body[column], 2);
  if (row < 0 || column < 0) return;
  // Words count from 1 and the first two are the row number and the name, so column 0 is word 3; a
  // target in the fifth body row has index 4 and its mark is word 7.
  const std::string_view mark =
      WordView(kSpaceOnly, body[row], static_cast<std::int32_t>(column) + 3);
  // Anything else in that place leaves mark empty, which the outputs show as no mark.
  if (mark == "W" || mark == "-") explanation.mark = mark;
}

}  // namespace

MarkExplanation ExplainMark(const std::string& app_folder, std::string_view game, std::int32_t turn,
                            std::string_view shooter, std::string_view target) {
  MarkExplanation explanation;
  explanation.game = game;
  explanation.turn = turn;
  const std::string folder = GameFolderName(game);
  explanation.table_file = "t" + std::to_string(turn) + "(" + folder + ").txt";
  const std::string path = FindGameFolder(app_folder, game) + explanation.table_file;
  // A table that another game left there under an earlier version is not this game's.
  explanation.table_saved = FileExists(path) && GameOfSavedTable(path) == game;
  if (explanation.table_saved) ReadMark(path, shooter, target, explanation);

  // The log is searched even when no table is saved, so there can be sources without a mark.
  LoggedFireOfPair logged = FindLoggedFire(app_folder, game, turn, shooter, target);
  explanation.turn_logged = logged.turn_logged;
  explanation.sources = std::move(logged.sources);
  // Each step fills only a name still empty, so the order sets the preference: table, log, then
  // the request. Asked for "vega", a table that writes "Vega" gives "Vega"; with neither source it
  // stays "vega".
  if (explanation.shooter.empty()) explanation.shooter = logged.shooter;
  if (explanation.target.empty()) explanation.target = logged.target;
  if (explanation.shooter.empty()) explanation.shooter = shooter;
  if (explanation.target.empty()) explanation.target = target;
  return explanation;
}

}  // namespace tumult
