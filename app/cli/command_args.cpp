#include "app/cli/command_args.h"

bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

CommandArgs SplitCommandArgs(const std::vector<std::string>& args, const CommandOptionSpec& spec) {
  CommandArgs split;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!IsOption(arg)) {
      split.positionals.push_back(arg);
    } else if (spec.flags.contains(arg)) {
      split.flags.insert(arg);
    } else if (spec.valued.contains(arg)) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        split.error = arg + " needs a value";
        return split;
      }
      split.values[arg] = args[++i];
    } else {
      const bool takes_options = !spec.flags.empty() || !spec.valued.empty();
      split.error = (takes_options ? "unknown option " : "options come before the command: ") + arg;
      return split;
    }
  }
  return split;
}
