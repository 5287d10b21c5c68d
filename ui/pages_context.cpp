// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/pages_context.h"

#include "lib/file_error.h"

namespace tumult {

GameContext ReadPagesContext(const std::string& app_folder, const std::string& game,
                             std::int32_t turn) {
  try {
    return ReadGameContext(app_folder, game, turn);
  } catch (const FileError&) {
    // The pages are a view: a game folder that cannot be read leaves them with the table's
    // picture alone (a battle log that cannot be read leaves them without evidence only). The
    // run that met the failure has already said so.
    return TableAloneContext(app_folder, game, turn);
  }
}

}  // namespace tumult
