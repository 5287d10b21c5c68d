// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

#include "app/cli/commands.h"

namespace tumult {

// graph and export: TABLE OUT, the picture of a saved table written to OUT in the format its
// extension names, drawings for graph and exports for export. What the program folder knows
// of the table's game goes with it: the inferred blocs placed together in the drawings, and
// the evidence, the history, the blocs and the news in the JSON and HTML exports, the blocs in
// the Markdown summary.
int RunWarFileCommand(const std::string& command, bool drawing, const CliOptions& options,
                      const std::vector<std::string>& args);

}  // namespace tumult
