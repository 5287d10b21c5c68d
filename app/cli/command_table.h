// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// tumult1-cli's commands described once: --help, the bash completion and the command-line
// parsing read them from here, and tests/cli/command_docs_test.cpp holds README.md and the
// manual page data/man/tumult1-cli.1 to the same synopses.
//
// Adding a command:
//  1. Write app/cli/<name>_command.cpp with Run<Name>Command (declared in commands.h); read its
//     own options with SplitCommandArgs(args, OptionSpecOf("<name>")).
//  2. Add its entry to CommandTable() in command_table.cpp: name, operands (and what the
//     completion offers for each), options, summary, and the reasons it exits with status 1.
//  3. Add the .cpp to app/cli/CMakeLists.txt.
//  4. Add its synopsis line to README.md's command-line block and its SYNOPSIS line and entry to
//     data/man/tumult1-cli.1 and data/man/ru/tumult1-cli.1; tumult_cli_tests (CommandDocsTest)
//     fails until all agree with the table.
//  5. Translate its texts (marked Tr, TrN, TrLater) in po/ru.po after po/update-catalogues;
//     the catalogues test fails until they are.
//  6. Test it in process in tests/cli/commands_test.cpp.

#include <string>
#include <string_view>
#include <vector>

#include "app/cli/command_args.h"
#include "app/cli/commands.h"

namespace tumult {

// What the bash completion offers for an operand or an option's value: kRace the races as the
// game's table writes them ("_RIP" included), kColumn the same without "_RIP"; both of the table
// of the turn given (TURN, else --turn), else of the game's last saved turn; kLanguage the
// languages there are texts in.
enum class Completion { kNothing, kFile, kFolder, kGame, kTurn, kRace, kColumn, kLanguage };

// An operand as the synopsis names it ("REPORT", "[OUT]").
struct CommandOperand {
  std::string name;
  Completion completion = Completion::kNothing;
  std::string extensions = {};  // for kFile: the extensions offered ("svg|png|dot"); empty: any
};

// An option: its name, its value's name ("K"; empty for a flag), its help lines ("\n" between;
// empty when the command's summary tells of it) and what the completion offers for its value.
struct CommandOption {
  std::string name;
  std::string value = {};
  std::string help = {};
  Completion completion = Completion::kNothing;
  std::string short_name = {};  // "-h" beside "--help"
};

// Why a command exits with status 1 (kExitNoDocument): "no saved table of the game", told of
// the command, or of the command with the option named in `option` ("--against").
struct NoDocumentReason {
  std::string text;
  std::string option = {};
};

// One command: its name, operands, own options (after the name), the help's summary lines
// ("\n" between; "{1}" for the default merge folder's name), whether it prints an answer rather
// than writing a document, the reasons of its status 1, and the function that runs it. The
// summaries, the options' help and the reasons are English, marked for the catalogue: the help
// shows them in the reader's language.
struct CommandEntry {
  std::string name;
  std::vector<CommandOperand> operands;
  std::vector<CommandOption> options;
  std::string summary;
  bool prints_answer = false;
  std::vector<NoDocumentReason> no_document;
  CommandFunction run = nullptr;
};

// Every command, in the order the help and the manual list them.
const std::vector<CommandEntry>& CommandTable();
// The options that come before the command (--app-dir, ...), in the help's order.
const std::vector<CommandOption>& ProgramOptions();

// "alliances GAME [--turns K] [--json]": the name, the operands, then each option in brackets.
std::string Synopsis(const CommandEntry& command);
// The entry named name, or null when there is none.
const CommandEntry* FindCommandEntry(std::string_view name);
// The command named name, or null when there is none.
CommandFunction FindCommand(std::string_view name);
// The own options of the command named name, for SplitCommandArgs; none for an unknown name.
CommandOptionSpec OptionSpecOf(std::string_view name);

}  // namespace tumult
