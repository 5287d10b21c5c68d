// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/saved_table_picture.h"

#include "core/table/previous_table.h"
#include "lib/line_list.h"

namespace tumult {

bool ReadWarTables(const std::string& table_path, WarTables& tables) {
  LineList document;
  document.LoadFromFile(table_path);
  TableHeader header;
  if (!ReadGameTurn(document, tables.current, &header.game)) return false;
  // The search for the previous table goes by this header, so both its game and its turn must be
  // set first.
  header.turn = tables.current.turn;
  tables.game = header.game;
  LineList previous_document;
  // Cleared so that a reused WarTables keeps no earlier table. A neighbour that is found but does
  // not read as a game turn also leaves it empty, and the result is still true.
  tables.previous.reset();
  if (GameTurn previous; FindPreviousTurnTable(table_path, header, previous_document) &&
                         ReadGameTurn(previous_document, previous)) {
    tables.previous = std::move(previous);
  }
  return true;
}

bool ReadWarPicture(const std::string& table_path, WarPicture& picture, const BlocReading* blocs) {
  WarTables tables;
  if (!ReadWarTables(table_path, tables)) return false;
  picture = BuildWarPicture(tables.game, tables.current,
                            tables.previous ? &*tables.previous : nullptr, blocs);
  return true;
}

}  // namespace tumult
