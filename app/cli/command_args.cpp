// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/command_args.h"
#include "core/messages.h"
#include "lib/fill_in.h"

#include <charconv>
#include <system_error>

namespace tumult {

// A lone "-" is too short to be an option and so counts as a positional.
bool IsOption(const std::string& arg) { return arg.size() > 1 && arg[0] == '-'; }

CommandArgs SplitCommandArgs(const std::vector<std::string>& args, const CommandOptionSpec& known) {
  CommandArgs split;
  // Without options of its own a command gives "--" no special meaning: it falls through to the
  // last branch and is reported like any other option.
  const bool takes_options = !known.flags.empty() || !known.valued.empty();
  bool options_ended = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (options_ended || !IsOption(arg)) {
      split.positionals.push_back(arg);
    } else if (takes_options && arg == "--") {
      options_ended = true;
    } else if (split.Has(arg) || split.values.contains(arg)) {
      split.error = FillIn(Tr("{1} given twice"), {arg});
      return split;
    } else if (known.flags.contains(arg)) {
      split.flags.insert(arg);
    } else if (known.valued.contains(arg)) {
      if (i + 1 >= args.size() || args[i + 1].empty()) {
        split.error = FillIn(Tr("{1} needs a value"), {arg});
        return split;
      }
      // Stepping i past the value keeps it from being read as an argument itself, so "--turns -3"
      // stores "-3" and leaves its rejection to the command.
      split.values[arg] = args[++i];
    } else {
      split.error = FillIn(
          takes_options ? Tr("unknown option {1}") : Tr("options come before the command: {1}"),
          {arg});
      return split;
    }
  }
  return split;
}

bool ParseDecimal(std::string_view text, std::int32_t& value) {
  // from_chars takes a "-" in front, which no number argument has.
  if (text.empty() || text[0] < '0' || text[0] > '9') return false;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // The stop test refuses trailing text: "12x" gives false although value already holds 12, so
  // callers must not use value after a false. 2147483648 fails with a range error.
  return !text.empty() && error == std::errc() && stop == end;
}

}  // namespace tumult
