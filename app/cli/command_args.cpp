#include "app/cli/command_args.h"

#include <charconv>

bool SplitCommandArgs(const std::vector<std::string>& args, const std::set<std::string>& flags,
                      const std::set<std::string>& valued, CommandArgs& split, std::string& error) {
  split = CommandArgs();
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.size() < 2 || arg[0] != '-') {
      split.plain.push_back(arg);
      continue;
    }
    if (split.flags.contains(arg) || split.values.contains(arg)) {
      error = arg + " given twice";
      return false;
    }
    if (flags.contains(arg)) {
      split.flags.insert(arg);
    } else if (valued.contains(arg)) {
      if (i + 1 >= args.size()) {
        error = arg + " needs a value";
        return false;
      }
      split.values[arg] = args[++i];
    } else {
      error = "unknown option " + arg;
      return false;
    }
  }
  return true;
}

bool ParseDecimal(std::string_view text, std::int32_t& value) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  return !text.empty() && error == std::errc() && stop == end;
}
