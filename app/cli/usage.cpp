// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/usage.h"

#include <algorithm>
#include <cstddef>
#include <iostream>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/command_table.h"
#include "app/cli/commands.h"
#include "core/program_folder.h"

namespace tumult {

namespace {

// The column at which a command's summary and its options' help begin, and a program option's.
constexpr std::size_t kCommandHelpColumn = 22;
constexpr std::size_t kOptionHelpColumn = 18;
// The width the exit statuses are wrapped to.
constexpr std::size_t kParagraphWidth = 88;

std::string Synopses() {
  std::string text;
  for (const CommandEntry& command : CommandTable()) {
    text += (text.empty() ? "Usage: " : "       ") + std::string("tumult1-cli [OPTIONS] ") +
            Synopsis(command) + "\n";
  }
  return text + "       tumult1-cli -h | --help | --version\n";
}

// heading, then the lines of help from column `column` on: beside the heading when it leaves
// two blanks before the column, else below it.
std::string Described(const std::string& heading, std::string_view help, std::size_t column) {
  std::string text = heading;
  if (heading.size() + 2 <= column) {
    text.resize(column, ' ');
  } else {
    text += "\n" + std::string(column, ' ');
  }
  for (const char c : help) {
    text += c;
    if (c == '\n') text.append(column, ' ');
  }
  return text + "\n";
}

std::string OptionName(const CommandOption& option) {
  return (option.short_name.empty() ? "" : option.short_name + ", ") + option.name +
         (option.value.empty() ? "" : " " + option.value);
}

// A command's entry: the name and operands (the whole synopsis when those are too long to stand
// beside the summary), the summary, then the options that have help of their own.
std::string CommandHelp(const CommandEntry& command) {
  std::string heading = "  " + command.name;
  for (const CommandOperand& operand : command.operands) heading += " " + operand.name;
  if (heading.size() + 2 > kCommandHelpColumn) heading = "  " + Synopsis(command);
  std::string text = Described(heading, command.summary, kCommandHelpColumn);
  for (const CommandOption& option : command.options) {
    if (!option.help.empty()) {
      text += Described("    " + OptionName(option), option.help, kCommandHelpColumn);
    }
  }
  return text;
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + names[i];
  }
  return text;
}

// text cut into lines of at most kParagraphWidth at its blanks.
std::string Wrapped(const std::string& text) {
  std::string lines, line;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && line.size() + 1 + word.size() > kParagraphWidth) {
      lines += line + "\n";
      line.clear();
    }
    line += (line.empty() ? "" : " ") + word;
    start = end + 1;
  }
  return lines + line + "\n";
}

// The exit statuses; what each command's status 0 and 1 mean comes from its entry, the reasons
// that several commands share told once, for all of them.
std::string ExitStatus() {
  std::vector<std::string> answering;
  std::vector<std::pair<std::string, std::vector<std::string>>> reasons;  // text, who
  for (const CommandEntry& command : CommandTable()) {
    if (command.prints_answer) answering.push_back(command.name);
    for (const NoDocumentReason& reason : command.no_document) {
      const std::string who = command.name + (reason.option.empty() ? "" : " " + reason.option);
      auto same = reasons.begin();
      while (same != reasons.end() && same->first != reason.text) ++same;
      if (same == reasons.end()) {
        reasons.push_back({reason.text, {who}});
      } else {
        same->second.push_back(who);
      }
    }
  }
  std::string no_document;
  for (const auto& [text, who] : reasons) {
    std::string names;
    for (const std::string& name : who) names += (names.empty() ? "" : ", ") + name;
    no_document += (no_document.empty() ? "" : "; ") + names + ": " + text;
  }
  return Wrapped("Exit status: 0 a document was written (stdout: its path), or " +
                 Listed(answering) + " printed; 1 no document (" + no_document +
                 "); 2 a usage error (an unknown extension of OUT included); 3 a file-system "
                 "error (its message on stderr), also when the table was saved but the battle "
                 "log could not be written.");
}

// The help below the synopsis; the program folder's names come from program_folder.h.
std::string Details() {
  const std::string merge_folder(kMergeFolderName);
  const std::string last_table(kLastTableName);
  const std::string settings(kSettingsName);
  const std::string battle_log(kBattleLogName);
  std::string text =
      "\n"
      "War tables from Astrum PLUS turn reports, without a window.\n"
      "\n"
      "Commands:\n";
  for (const CommandEntry& command : CommandTable()) text += CommandHelp(command);
  text += "\nOptions (before the command):\n";
  for (const CommandOption& option : ProgramOptions()) {
    text += Described("  " + OptionName(option), option.help, kOptionHelpColumn);
  }
  return text +
         "\n"
         "Files, under the program folder: <game>/t<turn>(<game>).txt, the war table;\n"
         "<game>/t<turn-1>_<turn>(<game>).txt, a difference; " +
         last_table + ", a copy of the last\ntable; " + settings + ", the last game's figures; " +
         merge_folder + "/, the default merge folder;\n" + battle_log +
         ", the battle log (SQLite) of every report that went into a table.\n"
         "\n" +
         ExitStatus();
}

// One command's exit statuses: what its 0 means, its own reasons for 1.
std::string CommandExitStatus(const CommandEntry& command) {
  std::string no_document;
  for (const NoDocumentReason& reason : command.no_document) {
    no_document += (no_document.empty() ? "" : "; ") +
                   (reason.option.empty() ? "" : reason.option + ": ") + reason.text;
  }
  return Wrapped("Exit status: 0 " +
                 std::string(command.prints_answer ? "the answer was printed"
                                                   : "a document was written (stdout: its path)") +
                 "; 1 no document" + (no_document.empty() ? "" : " (" + no_document + ")") +
                 "; 2 a usage error; 3 a file-system error (its message on stderr).");
}

}  // namespace

void PrintUsage(std::ostream& out) { out << Synopses() << Details(); }

void PrintCommandUsage(std::ostream& out, const CommandEntry& command) {
  out << "Usage: tumult1-cli [OPTIONS] " << Synopsis(command) << "\n\n";
  out << command.summary << "\n";
  if (!command.options.empty()) {
    out << "\nOptions (after the command):\n";
    for (const CommandOption& option : command.options) {
      out << Described("  " + OptionName(option),
                       option.help.empty() ? "as told above" : option.help, kCommandHelpColumn);
    }
  }
  out << "\nThe program's options (before the command) are in 'tumult1-cli --help'.\n\n"
      << CommandExitStatus(command);
}

int UsageError(const std::string& message) {
  std::cerr << "tumult1-cli: " << message << "\n"
            << Synopses() << "Try 'tumult1-cli --help' for more.\n";
  return kExitUsage;
}

}  // namespace tumult
