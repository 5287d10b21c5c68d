// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/no_saved_game.h"

#include <optional>

#include "app/cli/output.h"
#include "core/table/game_folder_search.h"
#include "lib/cp1251.h"
#include "core/messages.h"
#include "lib/fill_in.h"

namespace tumult {

// The search works in cp1251, so game is converted on the way in and the name found is converted
// back for the terminal. message is printed only when no such name turns up.
int NoSavedGame(const CliOptions& options, std::string_view game, const std::string& message) {
  const std::optional<std::string> meant = GameOfOtherCase(options.app_folder, Utf8ToCp1251(game));
  PrintError(meant ? FillIn(Tr("no game {1}; did you mean {2}?"), {game, Cp1251ToUtf8(*meant)})
                   : message);
  return kExitNoDocument;
}

}  // namespace tumult
