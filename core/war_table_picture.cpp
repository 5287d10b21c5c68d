/*
 * Builds the picture of a saved table by reading its turn, looking for the previous turn's table,
 * and handing both to BuildWarPicture.
 */
#include "core/war_table_picture.h"

#include "core/game_turns.h"
#include "core/previous_table.h"
#include "lib/line_list.h"

bool ReadWarPicture(const std::string& table_path, WarPicture& picture, const BlocReading* blocs) {
  LineList document;
  document.LoadFromFile(table_path);
  GameTurn current;
  TableHeader header;
  if (!ReadGameTurn(document, current, &header.game)) return false;
  // The search below takes the game and turn from header, so both are filled first.
  header.turn = current.turn;
  LineList previous_document;
  GameTurn previous;
  // Without a readable previous table the picture is still built, with a null previous turn.
  const bool has_previous = FindPreviousTurnTable(table_path, header, previous_document) &&
                            ReadGameTurn(previous_document, previous);
  picture = BuildWarPicture(header.game, current, has_previous ? &previous : nullptr, blocs);
  return true;
}
