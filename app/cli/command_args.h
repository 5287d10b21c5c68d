#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

// A command's own arguments: its options (after the command, before or after its other
// arguments) and the other arguments in their order.
struct CommandArgs {
  std::vector<std::string> plain;
  std::set<std::string> flags;                // options without a value that were given
  std::map<std::string, std::string> values;  // options with a value that were given
};

// Splits args by the options the command knows: a flag takes no value, a valued option the
// next argument. False, with error set, for an unknown option, a missing value or an option
// given twice.
bool SplitCommandArgs(const std::vector<std::string>& args, const std::set<std::string>& flags,
                      const std::set<std::string>& valued, CommandArgs& split, std::string& error);
// A whole decimal number (a "-" allowed in front) within 32 bits.
bool ParseDecimal(std::string_view text, std::int32_t& value);
