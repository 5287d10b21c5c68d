// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/command_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tumult;

namespace {

// Runs SplitCommandArgs and ParseDecimal on tables of small inputs, without running a command. The
// splitter is given an argument list and the options a command knows, and its positionals, stored
// options and first error are compared; the number reader is checked for which texts it takes and
// what it makes of them. This spec, one flag and one option with a value, serves the splitter's
// cases.
const CommandOptionSpec kHistoryLike{{"--json"}, {"--since"}};

// An argument list, the options known and the split expected. With an error, positionals holds
// what came before the bad argument: "Orion" for "--json Orion --json".
struct SplitCase {
  const char* name;
  std::vector<std::string> args;
  CommandOptionSpec known;
  std::vector<std::string> positionals;
  std::string error;
};

TEST(CommandArgsTest, SplitsPositionalsFromOptionsAndNamesTheFirstBadOne) {
  const SplitCase cases[] = {
      {"positionals only", {"a.rep", "out.txt"}, {}, {"a.rep", "out.txt"}, ""},
      {"a lone dash is a positional", {"-"}, {}, {"-"}, ""},
      {"no options of its own",
       {"a.rep", "--print"},
       {},
       {"a.rep"},
       "options come before the command: --print"},
      {"a flag among positionals", {"Orion", "--json", "x"}, kHistoryLike, {"Orion", "x"}, ""},
      {"a valued option", {"--since", "5", "Orion"}, kHistoryLike, {"Orion"}, ""},
      {"a valued option without value",
       {"Orion", "--since"},
       kHistoryLike,
       {"Orion"},
       "--since needs a value"},
      {"a valued option with an empty value",
       {"--since", ""},
       kHistoryLike,
       {},
       "--since needs a value"},
      {"an option the command lacks", {"--csv", "Orion"}, kHistoryLike, {}, "unknown option --csv"},
      {"-- ends the options",
       {"--json", "--", "-Orion", "--json"},
       kHistoryLike,
       {"-Orion", "--json"},
       ""},
      {"a flag given twice",
       {"--json", "Orion", "--json"},
       kHistoryLike,
       {"Orion"},
       "--json given twice"},
      {"a valued option given twice",
       {"--since", "3", "Orion", "--since", "5"},
       kHistoryLike,
       {"Orion"},
       "--since given twice"},
      {"-- of a command without options",
       {"--", "a.rep"},
       {},
       {},
       "options come before the command: --"},
  };
  for (const SplitCase& c : cases) {
    const CommandArgs split = SplitCommandArgs(c.args, c.known);
    EXPECT_EQ(split.positionals, c.positionals) << c.name;
    // The label tells which row failed, as the loop goes on after a mismatch.
    EXPECT_EQ(split.error, c.error) << c.name;
  }
}

TEST(CommandArgsTest, KeepsTheOptionsGiven) {
  const CommandArgs split = SplitCommandArgs({"--since", "3", "--json", "Orion"}, kHistoryLike);
  EXPECT_TRUE(split.Has("--json"));
  EXPECT_EQ(split.values.at("--since"), "3");
  // A flag not given is absent, though the spec knows it.
  EXPECT_FALSE(SplitCommandArgs({"Orion"}, kHistoryLike).Has("--json"));
}

TEST(CommandArgsTest, NumbersAreDecimalDigitsOnlyWithin32Bits) {
  // 2147483647 is the largest 32-bit signed value, so 2147483648 is the first text refused for its
  // size alone. Leading zeros are taken and do not mean octal: "007" gives 7.
  const struct {
    const char* text;
    bool ok;
    std::int32_t value;
  } cases[] = {
      {"0", true, 0},           {"2", true, 2},
      {"007", true, 7},         {"2147483647", true, 2147483647},
      {"2147483648", false, 0}, {"", false, 0},
      {"-2", false, 0},         {"+2", false, 0},
      {" 2", false, 0},         {"2 ", false, 0},
      {"0x2", false, 0},        {"2.0", false, 0},
      {"1e3", false, 0},        {"\t2", false, 0},
  };
  for (const auto& c : cases) {
    std::int32_t value = 0;
    EXPECT_EQ(ParseDecimal(c.text, value), c.ok) << "'" << c.text << "'";
    // The value is compared for accepted texts only; what a refused text leaves in it is not fixed
    // here.
    if (c.ok) {
      EXPECT_EQ(value, c.value) << c.text;
    }
  }
}

}  // namespace
