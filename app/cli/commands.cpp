/*
 * Finds the function that runs a command by looking its name up in a fixed list of pairs, and
 * gives null for a name not listed.
 */
#include "app/cli/commands.h"

#include <string_view>

namespace tumult {

namespace {

struct NamedCommand {
  std::string_view name;
  CommandFunction run;
};

// clang-format off
constexpr NamedCommand kCommands[] = {
    {"table", RunTableCommand},
    {"merge", RunMergeCommand},
    {"diff", RunDiffCommand},
    {"history", RunHistoryCommand},
    {"explain", RunExplainCommand},
    {"alliances", RunAlliancesCommand},
    {"news", RunNewsCommand},
    {"graph", RunGraphCommand},
    {"export", RunExportCommand},
};
// clang-format on

}  // namespace

// Names must match whole and in letter case; the caller has to check for null before calling the
// result.
CommandFunction FindCommand(const std::string& name) {
  for (const NamedCommand& command : kCommands) {
    if (command.name == name) return command.run;
  }
  return nullptr;
}

}  // namespace tumult
