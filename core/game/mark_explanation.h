// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/log/fire_source.h"

namespace tumult {

// The evidence behind one mark of a saved war table: the mark itself and what the logged
// reports of that turn say of the shooter's fire on the target. Texts are cp1251.
struct MarkExplanation {
  std::string game;
  std::int32_t turn = 0;
  // As the table writes them (word 2 of the first matching row), else as the log does, else
  // as asked.
  std::string shooter, target;
  std::string table_file;  // t<turn>(<game folder>).txt, UTF-8 (it may not exist)
  bool table_saved = false;
  // The saved table has a row of the race (shooter, target); false with no table.
  bool shooter_in_table = false, target_in_table = false;
  std::string mark;                 // "W" or "-"; empty when the table shows none
  std::vector<FireSource> sources;  // the logged reports' fire of shooter on target
  bool turn_logged = false;         // some report of that game and turn is in the log

  // False when there is nothing to show: the mark is not "W" and no report has such fire.
  bool HasAnswer() const { return mark == "W" || !sources.empty(); }
};

// The mark of shooter on target in the saved table of game's turn under app_folder (its body as
// the comparison reads it: the shooter's row the first body row whose word 2 equals shooter
// without regard to letter case, the target's column the place of the first such row for
// target), and the log's fire sources. The table is the file of that turn in the game's folder
// (FindGameFolder) whose game line names the game. Throws FileError when the table or the log
// cannot be read.
MarkExplanation ExplainMark(const std::string& app_folder, std::string_view game, std::int32_t turn,
                            std::string_view shooter, std::string_view target);

}  // namespace tumult
