#include "app/cli/command_args.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace tumult;

namespace {

const CommandOptionSpec kHistoryLike{{"--json"}, {"--since"}};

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
      {"-- of a command without options",
       {"--", "a.rep"},
       {},
       {},
       "options come before the command: --"},
  };
  for (const SplitCase& c : cases) {
    const CommandArgs split = SplitCommandArgs(c.args, c.known);
    EXPECT_EQ(split.positionals, c.positionals) << c.name;
    EXPECT_EQ(split.error, c.error) << c.name;
  }
}

TEST(CommandArgsTest, KeepsTheOptionsGiven) {
  const CommandArgs split =
      SplitCommandArgs({"--since", "3", "--json", "--since", "5"}, kHistoryLike);
  EXPECT_TRUE(split.Has("--json"));
  EXPECT_EQ(split.values.at("--since"), "5") << "the last value wins";
  EXPECT_FALSE(SplitCommandArgs({"Orion"}, kHistoryLike).Has("--json"));
}

}  // namespace
