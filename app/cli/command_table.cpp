// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/command_table.h"

#include "lib/translate.h"

namespace tumult {

namespace {

// These shared reasons are copied into the entries when the table is built. They are initialised
// at program start, so CommandTable() must not be called first from another file's static
// initialiser.
const NoDocumentReason kNoSavedTable{TrLater("no saved table of the game")};
const NoDocumentReason kNoWarTable{TrLater("TABLE is no war table")};

// The entries are filled by position, in the field order of CommandEntry: name, operands, options,
// summary, prints_answer, no_document, run. A field added in the middle of that struct shifts what
// follows it here. The bare true or false after each summary is prints_answer.
std::vector<CommandEntry> MakeCommandTable() {
  const CommandOption json{"--json", "", TrLater("one JSON document instead of text")};
  // Both forms of --json have an empty value name and so parse alike as flags. This one carries no
  // help lines, for commands whose summary already explains the option; giving it to a command
  // whose summary is silent would leave --json unexplained.
  const CommandOption json_in_summary{"--json"};
  return {
      {"table",
       {{"REPORT", Completion::kFile}, {"[OUT]", Completion::kFile}},
       {},
       TrLater("one report to a war table; OUT, when given, receives a copy of it\n"
               "(an empty file when REPORT is no report), its folders created"),
       false,
       {},
       RunTableCommand},
      {"merge",
       {{"[FOLDER]", Completion::kFolder}},
       {},
       TrLater("every file of FOLDER (default: <app dir>/{1}/) of the first\n"
               "file's game and turn, merged into one war table"),
       false,
       {},
       RunMergeCommand},
      {"import",
       {{"PATH...", Completion::kFile}},
       {json_in_summary},
       TrLater("every report of the PATHs (report files, folders searched to any\n"
               "depth, mbox files, mail messages, Maildirs), a war table saved\n"
               "for each game's turn as merge saves it, the turns in order; a turn\n"
               "whose reports are those its table was imported from is left\n"
               "unchanged; prints a line a game and the sources passed over and\n"
               "why; --json: one JSON document instead; an unreadable file gives\n"
               "status 3, the rest imported"),
       true,
       {{TrLater("no report found")}},
       RunImportCommand},
      {"diff",
       {{"TABLE", Completion::kFile}},
       {},
       TrLater("the races whose marks changed since the previous turn's table\n"
               "(races followed by name when the two rosters differ)"),
       false,
       {},
       RunDiffCommand},
      {"history",
       {{"GAME", Completion::kGame}},
       {json_in_summary},
       TrLater("the war periods of every pair of races over GAME's saved\n"
               "tables, one line a pair; --json: one JSON document instead"),
       true,
       {kNoSavedTable},
       RunHistoryCommand},
      {"strength",
       {{"GAME", Completion::kGame}},
       {{"--race", "RACE",
         TrLater("only RACE (any letter case, \"_RIP\" or not), and its whole series"),
         Completion::kColumn},
        json},
       TrLater("every race's roster figures (Tech, Planets, ...) over the turns\n"
               "of GAME whose reports the battle log recorded: for each figure a\n"
               "row a race, its last value and its change since the turn before\n"
               "and since its first turn, dead races marked"),
       true,
       {{TrLater("no report of the game in the battle log")},
        {TrLater("no such race in it"), "--race"}},
       RunStrengthCommand},
      {"alliances",
       {{"GAME", Completion::kGame}},
       {{"--turns", "K", TrLater("the last K saved turns (default 5, at least 1)")}, json},
       TrLater("the blocs inferred from the battles of the game's last saved\n"
               "turns: races that never fired on each other but on common\n"
               "enemies, one line a bloc (\"no blocs\" when there are none)"),
       true,
       {kNoSavedTable},
       RunAlliancesCommand},
      {"news",
       {{"GAME", Completion::kGame}},
       {{"--turn", "N", TrLater("the news of turn N (default the last saved turn)"),
         Completion::kTurn},
        {"--against", "RACE",
         TrLater("status 0 when a war on RACE began, 1 otherwise (as grep);\n"
                 "the text shows only those wars"),
         Completion::kColumn},
        json},
       TrLater("what changed since the previous saved turn, by name: wars begun\n"
               "and ended, races joined and gone, blocs formed and broken"),
       true,
       {kNoSavedTable,
        {TrLater("no such turn or none before it")},
        {TrLater("no war on RACE began"), "--against"}},
       RunNewsCommand},
      {"explain",
       {{"GAME", Completion::kGame},
        {"TURN", Completion::kTurn},
        {"SHOOTER", Completion::kRace},
        {"TARGET", Completion::kRace}},
       {json_in_summary},
       TrLater("the evidence behind one mark: the mark of SHOOTER's row in\n"
               "TARGET's column of the saved table of TURN, and the lines of\n"
               "every report of that turn read here that show SHOOTER firing on\n"
               "(or bombing) TARGET, from the battle log; names in any letter\n"
               "case; --json: one JSON document instead of text"),
       true,
       {kNoSavedTable,
        {TrLater("no saved table of TURN")},
        {TrLater("no race SHOOTER or TARGET in it")},
        {TrLater("the mark is not W and no report read here has that fire")}},
       RunExplainCommand},
      {"graph",
       {{"TABLE", Completion::kFile}, {"OUT", Completion::kFile, "svg|png|dot"}},
       {},
       TrLater("the war picture of a saved table; OUT's extension picks the\n"
               "format: .svg, .png or .dot; the game's inferred blocs side by\n"
               "side"),
       false,
       {kNoWarTable},
       RunGraphCommand},
      {"export",
       {{"TABLE", Completion::kFile}, {"OUT", Completion::kFile, "csv|json|html|md"}},
       {},
       TrLater("the table and its picture as .csv, .json or .html (one page),\n"
               "the last two with each war's evidence, the pairs' history, the\n"
               "inferred blocs and the turn's news from the program folder;\n"
               ".md: the page's summary as Markdown for chats, in parts of at\n"
               "most 2,000 characters separated by a line \"---\""),
       false,
       {kNoWarTable},
       RunExportCommand},
  };
}

}  // namespace

// The table is built on the first call and never changed afterwards, so references to it and
// pointers to its entries stay good until the program's statics are destroyed.
const std::vector<CommandEntry>& CommandTable() {
  static const std::vector<CommandEntry> table = MakeCommandTable();
  return table;
}

// This list describes the options but does not carry them out: RunCli tests for each name itself,
// so a new option needs a branch there as well as an entry here. The value name matters beyond the
// help, because GivenLanguage skips an argument after an option that has one. In "--jobs 4 --lang
// ru" the "N" of --jobs makes it pass over 4 and reach --lang; without it the search would stop at
// 4, which is no option.
const std::vector<CommandOption>& ProgramOptions() {
  static const std::vector<CommandOption> options = {
      {"--app-dir", "DIR",
       TrLater("the program folder, given with or without its trailing /;\n"
               "default $TUMULT1_HOME; else the executable's folder when it can\n"
               "be written; else $XDG_DATA_HOME/tumult1/ (~/.local/share/tumult1/)"),
       Completion::kFolder},
      {"--no-bombing", "", TrLater("bombings are not counted (they are by default)")},
      {"--mask", "MASK", TrLater("merge only: the file mask (default \"*.*\", every file)")},
      {"--print", "",
       TrLater("on success print the saved document to stdout, in UTF-8,\n"
               "instead of its path")},
      {"--jobs", "N",
       TrLater("table and merge: scan with N threads (1 to 1024; default: the\n"
               "cores this process may run on); --jobs 1 scans on one thread,\n"
               "as the window does. A run over a second on a terminal shows\n"
               "its progress on stderr")},
      {"--lang", "LANG",
       TrLater("the language of the messages, answers, pages and pictures:\n"
               "en or ru (default: that of the first of LC_ALL, LC_MESSAGES\n"
               "and LANG that is set; English for any other)"),
       Completion::kLanguage},
      {"--help", "", TrLater("this text; after a command, that command's own help"),
       Completion::kNothing, "-h"},
      {"--version", "", TrLater("the program's version")},
  };
  return options;
}

// Operand names are added as they stand and bring their own brackets when optional, while options
// are bracketed here. So the table entry gives "table REPORT [OUT]", and the strength entry gives
// "strength GAME [--race RACE] [--json]".
std::string Synopsis(const CommandEntry& command) {
  std::string synopsis = command.name;
  for (const CommandOperand& operand : command.operands) synopsis += " " + operand.name;
  for (const CommandOption& option : command.options) {
    // The parentheses around the choice are needed, since + binds tighter than ?: and would
    // otherwise join the text before it to the condition. A flag gives " [--json]", an option with
    // a value " [--turns K]".
    synopsis += " [" + option.name + (option.value.empty() ? "" : " " + option.value) + "]";
  }
  return synopsis;
}

// Names are compared whole and with letter case, and the first match wins, so a second entry of
// the same name would never be reached. The pointer leads into the static table; callers neither
// own nor free it.
const CommandEntry* FindCommandEntry(std::string_view name) {
  for (const CommandEntry& command : CommandTable()) {
    if (command.name == name) return &command;
  }
  return nullptr;
}

CommandFunction FindCommand(std::string_view name) {
  const CommandEntry* command = FindCommandEntry(name);
  // Null can mean two things: no entry has the name, or the entry was left with its default run of
  // nullptr. RunCli treats both alike when it checks an entry, reporting an unknown command.
  return command == nullptr ? nullptr : command->run;
}

// An unknown name gives an empty specification, the same as a command without options such as
// "merge". SplitCommandArgs then refuses whatever looks like an option, so a command that passes
// its own name misspelled here would turn down its own options with a usage error.
CommandOptionSpec OptionSpecOf(std::string_view name) {
  CommandOptionSpec accepted;
  if (const CommandEntry* command = FindCommandEntry(name)) {
    // An empty value name is what makes an option a flag. For "alliances", --turns has "K" and
    // goes to valued, so the parser takes the next argument with it; --json has none and goes to
    // flags. A value name left out of the table would therefore turn the option's value into a
    // positional.
    for (const CommandOption& option : command->options) {
      (option.value.empty() ? accepted.flags : accepted.valued).insert(option.name);
    }
  }
  return accepted;
}

}  // namespace tumult
