#pragma once

#include <string>
#include <vector>

#include "app/cli/commands.h"

// graph and export: TABLE OUT, the picture of a saved table written to OUT in the format its
// extension names, drawings for graph and exports for export.
int RunWarFileCommand(const std::string& command, bool drawing,
                      const std::vector<std::string>& args);
