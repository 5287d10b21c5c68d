// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/command_table.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/scratch_folder.h"

using namespace tumult;

namespace {

const std::string kSource = TUMULT_SOURCE_DIR "/";

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of lines after the first one equal to from, up to the next that starts with end.
std::vector<std::string> Section(const std::vector<std::string>& lines, const std::string& from,
                                 const std::string& end) {
  std::vector<std::string> section;
  bool in = false;
  for (const std::string& line : lines) {
    if (in && line.starts_with(end)) break;
    if (in) section.push_back(line);
    if (line == from) in = true;
  }
  return section;
}

// A roff line as the reader sees it: without font changes, "\-" a dash.
std::string Plain(std::string roff) {
  roff = std::regex_replace(roff, std::regex(R"(\\f[BIRP])"), "");
  return std::regex_replace(roff, std::regex(R"(\\-)"), "-");
}

// Each command's synopsis as a document gives it, by the command's name (its first word).
using Synopses = std::map<std::string, std::string>;

void Add(Synopses& synopses, const std::string& synopsis) {
  const std::string name = synopsis.substr(0, synopsis.find(' '));
  EXPECT_FALSE(synopses.contains(name)) << name << " twice";
  synopses[name] = synopsis;
}

// README's block under "## The command-line tool": "tumult1-cli [OPTIONS] SYNOPSIS", the summary
// two blanks or a line further on.
Synopses ReadmeSynopses() {
  const std::string prefix = "tumult1-cli [OPTIONS] ";
  Synopses synopses;
  for (const std::string& line :
       Section(Lines(Slurp(kSource + "README.md")), "## The command-line tool", "## ")) {
    if (line.starts_with(prefix))
      Add(synopses, line.substr(prefix.size(), line.find("  ") - prefix.size()));
  }
  return synopses;
}

// The manual's SYNOPSIS (heading the section's name in the manual's language): ".B tumult1-cli"
// over "[OPTIONS] SYNOPSIS".
Synopses ManSynopsisSection(const std::vector<std::string>& man,
                            const std::string& heading = ".SH SYNOPSIS") {
  Synopses synopses;
  const std::vector<std::string> section = Section(man, heading, ".SH ");
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    const std::string line = Plain(section[i + 1]);
    if (section[i] == ".B tumult1-cli" && line.starts_with("[OPTIONS] ")) {
      Add(synopses, line.substr(std::string("[OPTIONS] ").size()));
    }
  }
  return synopses;
}

// The manual's DESCRIPTION: each command an entry ".TP" over its synopsis.
Synopses ManCommandEntries(const std::vector<std::string>& man,
                           const std::string& heading = ".SH DESCRIPTION") {
  Synopses synopses;
  const std::vector<std::string> section = Section(man, heading, ".SH ");
  for (std::size_t i = 0; i + 1 < section.size(); ++i) {
    if (section[i] == ".TP") Add(synopses, Plain(section[i + 1]));
  }
  return synopses;
}

TEST(CommandDocsTest, ReadmeAndTheManualGiveEveryCommandAsTheTableDoes) {
  Synopses table;
  for (const CommandEntry& command : CommandTable()) table[command.name] = Synopsis(command);
  const std::vector<std::string> man = Lines(Slurp(kSource + "data/man/tumult1-cli.1"));
  ASSERT_FALSE(man.empty());
  const std::vector<std::string> russian = Lines(Slurp(kSource + "data/man/ru/tumult1-cli.1"));
  ASSERT_FALSE(russian.empty());
  const struct {
    const char* what;
    Synopses synopses;
  } documents[] = {
      {"README.md's command-line block", ReadmeSynopses()},
      {"tumult1-cli.1's SYNOPSIS", ManSynopsisSection(man)},
      {"tumult1-cli.1's DESCRIPTION", ManCommandEntries(man)},
      {"ru/tumult1-cli.1's SYNOPSIS", ManSynopsisSection(russian, ".SH СИНТАКСИС")},
      {"ru/tumult1-cli.1's DESCRIPTION", ManCommandEntries(russian, ".SH ОПИСАНИЕ")},
  };
  for (const auto& document : documents) {
    for (const auto& [name, synopsis] : table) {
      const auto given = document.synopses.find(name);
      if (given == document.synopses.end()) {
        ADD_FAILURE() << document.what << " lacks " << name;
      } else {
        EXPECT_EQ(given->second, synopsis) << document.what;
      }
    }
    for (const auto& [name, synopsis] : document.synopses) {
      EXPECT_TRUE(table.contains(name))
          << document.what << " has " << synopsis << ", which the command table lacks";
    }
  }
}

TEST(CommandDocsTest, OptionSpecSplitsFlagsFromValuedOptions) {
  const CommandOptionSpec news = OptionSpecOf("news");
  EXPECT_EQ(news.flags, (std::set<std::string>{"--json"}));
  EXPECT_EQ(news.valued, (std::set<std::string>{"--turn", "--against"}));
  EXPECT_TRUE(OptionSpecOf("table").flags.empty() && OptionSpecOf("table").valued.empty());
  EXPECT_EQ(FindCommand("frobnicate"), nullptr);
  EXPECT_EQ(FindCommand("graph"), &RunGraphCommand);
}

}  // namespace
