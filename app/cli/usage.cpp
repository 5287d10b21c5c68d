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
#include "core/messages.h"
#include "core/program_folder.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// The column at which a command's summary and its options' help begin, and a program option's.
constexpr std::size_t kCommandHelpColumn = 22;
constexpr std::size_t kOptionHelpColumn = 18;
// The width the exit statuses are wrapped to.
constexpr std::size_t kParagraphWidth = 88;

// The characters of UTF-8 text: its bytes but those that continue a character.
std::size_t Characters(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Synopses() {
  const std::string heading = Tr("Usage: ");
  const std::string indent(Characters(heading), ' ');
  std::string text;
  for (const CommandEntry& command : CommandTable()) {
    text += (text.empty() ? heading : indent) + std::string("tumult1-cli [OPTIONS] ") +
            Synopsis(command) + "\n";
  }
  return text + indent + "tumult1-cli -h | --help | --version\n";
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
  const std::string summary = FillIn(Tr(command.summary.c_str()), {std::string(kMergeFolderName)});
  std::string text = Described(heading, summary, kCommandHelpColumn);
  for (const CommandOption& option : command.options) {
    if (!option.help.empty()) {
      text += Described("    " + OptionName(option), Tr(option.help.c_str()), kCommandHelpColumn);
    }
  }
  return text;
}

// "a, b and c".
std::string Listed(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? Tr(" and ") : ", ") + names[i];
  }
  return text;
}

// text cut into lines of at most kParagraphWidth characters at its blanks.
std::string Wrapped(const std::string& text) {
  std::string lines, line;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::string word = text.substr(start, end - start);
    if (!line.empty() && Characters(line) + 1 + Characters(word) > kParagraphWidth) {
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
      const std::string text = Tr(reason.text.c_str());
      auto same = reasons.begin();
      while (same != reasons.end() && same->first != text) ++same;
      if (same == reasons.end()) {
        reasons.push_back({text, {who}});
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
  return Wrapped(FillIn(Tr("Exit status: 0 a document was written (stdout: its path), or {1} "
                           "printed; 1 no document ({2}); 2 a usage error (an unknown extension "
                           "of OUT included); 3 a file-system error (its message on stderr), also "
                           "when the table was saved but the battle log could not be written."),
                        {Listed(answering), no_document}));
}

// The help below the synopsis; the program folder's names come from program_folder.h.
std::string Details() {
  std::string text = std::string("\n") +
                     Tr("War tables from Astrum PLUS turn reports, without a window.") + "\n\n" +
                     Tr("Commands:") + "\n";
  for (const CommandEntry& command : CommandTable()) text += CommandHelp(command);
  text += std::string("\n") + Tr("Options (before the command):") + "\n";
  for (const CommandOption& option : ProgramOptions()) {
    text += Described("  " + OptionName(option), Tr(option.help.c_str()), kOptionHelpColumn);
  }
  return text + "\n" +
         FillIn(Tr("Files, under the program folder: <game>/t<turn>(<game>).txt, the war table;\n"
                   "<game>/t<turn-1>_<turn>(<game>).txt, a difference; {1}, a copy of the last\n"
                   "table; {2}, the last game's figures; {3}/, the default merge folder;\n"
                   "{4}, the battle log (SQLite) of every report that went into a table."),
                {kLastTableName, kSettingsName, kMergeFolderName, kBattleLogName}) +
         "\n\n" + ExitStatus();
}

// One command's exit statuses: what its 0 means, its own reasons for 1.
std::string CommandExitStatus(const CommandEntry& command) {
  std::string no_document;
  for (const NoDocumentReason& reason : command.no_document) {
    no_document += (no_document.empty() ? "" : "; ") +
                   (reason.option.empty() ? "" : reason.option + ": ") + Tr(reason.text.c_str());
  }
  const char* pattern =
      command.prints_answer
          ? (no_document.empty()
                 ? Tr("Exit status: 0 the answer was printed; 1 no document; 2 a usage error; 3 a "
                      "file-system error (its message on stderr).")
                 : Tr("Exit status: 0 the answer was printed; 1 no document ({1}); 2 a usage "
                      "error; 3 a file-system error (its message on stderr)."))
          : (no_document.empty()
                 ? Tr("Exit status: 0 a document was written (stdout: its path); 1 no document; 2 "
                      "a usage error; 3 a file-system error (its message on stderr).")
                 : Tr("Exit status: 0 a document was written (stdout: its path); 1 no document "
                      "({1}); 2 a usage error; 3 a file-system error (its message on stderr)."));
  return Wrapped(FillIn(pattern, {no_document}));
}

}  // namespace

void PrintUsage(std::ostream& out) { out << Synopses() << Details(); }

void PrintCommandUsage(std::ostream& out, const CommandEntry& command) {
  out << Tr("Usage: ") << "tumult1-cli [OPTIONS] " << Synopsis(command) << "\n\n";
  out << FillIn(Tr(command.summary.c_str()), {std::string(kMergeFolderName)}) << "\n";
  if (!command.options.empty()) {
    out << "\n" << Tr("Options (after the command):") << "\n";
    for (const CommandOption& option : command.options) {
      out << Described("  " + OptionName(option),
                       option.help.empty() ? Tr("as told above") : Tr(option.help.c_str()),
                       kCommandHelpColumn);
    }
  }
  out << "\n"
      << Tr("The program's options (before the command) are in 'tumult1-cli --help'.") << "\n\n"
      << CommandExitStatus(command);
}

int UsageError(const std::string& message) {
  std::cerr << "tumult1-cli: " << message << "\n"
            << Synopses() << Tr("Try 'tumult1-cli --help' for more.") << "\n";
  return kExitUsage;
}

}  // namespace tumult
