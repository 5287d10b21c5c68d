// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tumult {

// The options a command takes after its name: flags ("--json") and options with a value
// ("--since 5"). A command without options of its own gives none.
struct CommandOptionSpec {
  std::set<std::string> flags;
  std::set<std::string> valued;
};

// A command's arguments split into its positionals and its own options.
struct CommandArgs {
  std::vector<std::string> positionals;
  std::set<std::string> flags;                // the flags given
  std::map<std::string, std::string> values;  // the valued options given
  std::string error;                          // the usage error, empty when the arguments fit

  bool Has(const std::string& flag) const { return flags.contains(flag); }
};

// Splits args by the options the command knows. For a command with options, "--" ends them:
// every later argument is a positional, so a game named "-x" can be given. An argument of two or
// more characters starting with "-" is an option; one that known does not name is a usage error
// ("options come before the command: ARG" for a command without options of its own, "unknown
// option ARG" otherwise), as are a valued option without a value ("OPTION needs a value") and an
// option given a second time ("OPTION given twice"). The first error found is the one given.
CommandArgs SplitCommandArgs(const std::vector<std::string>& args,
                             const CommandOptionSpec& known = {});

// True when arg has the form of an option.
bool IsOption(const std::string& arg);
// A number argument: decimal digits only (no sign, blank or prefix), within 32 bits. Every
// command reads its numbers by this one rule.
bool ParseDecimal(std::string_view text, std::int32_t& value);

}  // namespace tumult
