// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "app/cli/commands.h"

namespace tumult {

// Tells on stderr that game (UTF-8, as typed) has no saved table: "no game sirius; did you mean
// Sirius?" when a saved game differs from it only in letter case, else message. Gives
// kExitNoDocument; throws FileError when the program folder cannot be listed.
int NoSavedGame(const CliOptions& options, std::string_view game, const std::string& message);

}  // namespace tumult
