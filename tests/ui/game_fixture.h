// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/program_folder.h"
#include "lib/files.h"
#include "tests/support/war_table_fixture.h"

#include <random>
#include <string>
#include <vector>

namespace tumult {

// Saved games for the pages' tests and pictures: tables written in the document's format into a
// program folder.

// Writes table as its game's saved table of its turn under app_folder; gives its path.
inline std::string SaveTable(const std::string& app_folder, const SavedTable& table) {
  const std::string folder = GameFolderPath(app_folder, table.game);
  ForceFolders(folder);
  const std::string path = folder + TableFileName(table.game, table.turn);
  WriteFileWhole(path, FileText(WarTableLines(table)));
  return path;
}

// A generated game of races races over turns: in each turn some 4 wars a race, mostly between
// neighbours of the roster, a third of them kept from the turn before; a few names Cyrillic.
// The same arguments always give the same game.
inline std::vector<SavedTable> GeneratedGame(const std::string& game, int races,
                                             const std::vector<int>& turns) {
  std::mt19937 random(static_cast<unsigned>(races));
  std::vector<SavedTable> tables;
  std::vector<std::pair<int, int>> wars;
  for (const int turn : turns) {
    SavedTable table;
    table.game = game;
    table.turn = turn;
    for (int r = 0; r < races; ++r) {
      const std::string name = r % 3 == 1 ? "\xD0\xE0\xF1\xE0" : "Race";  // "Раса"
      table.rows.push_back({name + std::to_string(r + 1), std::string(races, '-')});
    }
    std::vector<std::pair<int, int>> kept;
    for (std::size_t k = 0; k < wars.size(); ++k)
      if (random() % 3 != 0) kept.push_back(wars[k]);
    wars = kept;
    const int fresh = std::max(2, races / 3);
    for (int k = 0; k < fresh; ++k) {
      const int shooter = static_cast<int>(random() % static_cast<unsigned>(races));
      const int spread = std::min(races - 1, 6);
      const int target =
          (shooter + 1 + static_cast<int>(random() % static_cast<unsigned>(spread))) % races;
      wars.emplace_back(shooter, target);
    }
    for (const auto& [shooter, target] : wars)
      table.rows[static_cast<std::size_t>(shooter)].marks[static_cast<std::size_t>(target)] = 'W';
    tables.push_back(std::move(table));
  }
  return tables;
}

}  // namespace tumult
