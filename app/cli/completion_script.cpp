// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/completion_script.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <vector>

#include "app/cli/command_table.h"
#include "completion_template.h"
#include "core/messages.h"

namespace tumult {

namespace {

// The languages there are texts in, between blanks: "en ru".
std::string LanguageWords() {
  std::string words;
  for (const std::string& code : MessageLanguages()) words += (words.empty() ? "" : " ") + code;
  return words;
}

// The shell words that offer what completion names, or "" for nothing.
std::string Action(Completion completion, const std::string& extensions = {}) {
  switch (completion) {
    case Completion::kFile:
      return extensions.empty() ? "_filedir" : "_filedir '" + extensions + "'";
    case Completion::kFolder:
      return "_filedir -d";
    case Completion::kGame:
      return R"sh(_tumult1_cli_reply_lines "$(_tumult1_cli_games)")sh";
    case Completion::kTurn:
      return R"sh([[ -n $game ]] && _tumult1_cli_reply_ordered "$(_tumult1_cli_turns "$game")")sh";
    case Completion::kRace:
      return R"sh([[ -n $game ]] && _tumult1_cli_reply_lines "$(_tumult1_cli_races)")sh";
    case Completion::kColumn:
      return R"sh([[ -n $game ]] && _tumult1_cli_reply_lines "$(_tumult1_cli_races column)")sh";
    case Completion::kLanguage:
      return R"sh(_tumult1_cli_reply_lines "$(printf '%s\n' )sh" + LanguageWords() + R"sh()")sh";
    case Completion::kNothing:
      break;
  }
  return {};
}

std::string Joined(const std::vector<std::string>& words, std::string_view between) {
  std::string text;
  for (const std::string& word : words) text += (text.empty() ? "" : std::string(between)) + word;
  return text;
}

std::vector<std::string> ValuedNames(const std::vector<CommandOption>& options) {
  std::vector<std::string> names;
  for (const CommandOption& option : options) {
    if (!option.value.empty()) names.push_back(option.name);
  }
  return names;
}

// The arms of `case $prev in` for the valued options: each offers what its value completes to,
// then the completion ends. Options of one name are taken once, as the first one says.
std::string ValueArms(const std::vector<CommandOption>& options, const std::string& indent) {
  std::vector<std::pair<std::string, std::vector<std::string>>> arms;  // action, names
  std::vector<std::string> seen;
  for (const CommandOption& option : options) {
    if (option.value.empty() || std::find(seen.begin(), seen.end(), option.name) != seen.end()) {
      continue;
    }
    seen.push_back(option.name);
    const std::string action = Action(option.completion);
    auto arm = arms.begin();
    while (arm != arms.end() && arm->first != action) ++arm;
    if (arm == arms.end()) {
      arms.push_back({action, {option.name}});
    } else {
      arm->second.push_back(option.name);
    }
  }
  std::string text;
  for (const auto& [action, names] : arms) {
    const std::string pattern = indent + Joined(names, " | ") + ")";
    if (action.empty()) {
      text += pattern + " return ;;\n";
    } else {
      text += pattern + "\n" + indent + "    " + action + "\n" + indent + "    return\n" + indent +
              "    ;;\n";
    }
  }
  return text;
}

std::string ProgramOptionWords() {
  std::vector<std::string> words;
  for (const CommandOption& option : ProgramOptions()) {
    if (!option.short_name.empty()) words.push_back(option.short_name);
    words.push_back(option.name);
  }
  return Joined(words, " ");
}

std::string CommandNames() {
  std::vector<std::string> names;
  for (const CommandEntry& command : CommandTable()) names.push_back(command.name);
  return Joined(names, " ");
}

// `NAME) options='...' valued='...' ;;` for each command with options of its own.
std::string CommandOptionArms() {
  std::string text;
  for (const CommandEntry& command : CommandTable()) {
    if (command.options.empty()) continue;
    std::vector<std::string> names;
    for (const CommandOption& option : command.options) names.push_back(option.name);
    const std::vector<std::string> valued = ValuedNames(command.options);
    text += "    " + command.name + ") options='" + Joined(names, " ") + "'" +
            (valued.empty() ? "" : " valued='" + Joined(valued, " ") + "'") + " ;;\n";
  }
  return text;
}

std::string CommandValueArms() {
  std::vector<CommandOption> options;
  for (const CommandEntry& command : CommandTable()) {
    options.insert(options.end(), command.options.begin(), command.options.end());
  }
  return ValueArms(options, "    ");
}

// For each command, what the word at each operand's place completes to.
std::string OperandArms() {
  std::string text;
  for (const CommandEntry& command : CommandTable()) {
    std::string places;
    for (std::size_t place = 0; place < command.operands.size(); ++place) {
      const CommandOperand& operand = command.operands[place];
      const std::string action = Action(operand.completion, operand.extensions);
      // An operand that repeats ("PATH...") completes at its place and every place after it.
      const std::string pattern = operand.name.ends_with("...") ? "*" : std::to_string(place);
      if (!action.empty()) places += "        " + pattern + ") " + action + " ;;\n";
    }
    if (places.empty()) continue;
    text += "    " + command.name + ")\n        case $place in\n" + places +
            "        esac\n        ;;\n";
  }
  return text;
}

// text with every "@NAME@" line or word replaced: a whole line by lines (without their last
// line end), a word by words.
void Fill(std::string& text, std::string_view name, std::string filling) {
  const std::string marker = "@" + std::string(name) + "@";
  if (!filling.empty() && filling.back() == '\n') filling.pop_back();
  for (std::size_t at = text.find(marker); at != std::string::npos;
       at = text.find(marker, at + filling.size())) {
    text.replace(at, marker.size(), filling);
  }
}

}  // namespace

std::string CompletionScript() {
  std::string script = kCompletionTemplate;
  Fill(script, "PROGRAM_VALUED", Joined(ValuedNames(ProgramOptions()), " | "));
  Fill(script, "PROGRAM_VALUES", ValueArms(ProgramOptions(), "        "));
  Fill(script, "PROGRAM_OPTIONS", ProgramOptionWords());
  Fill(script, "COMMANDS", CommandNames());
  Fill(script, "COMMAND_OPTIONS", CommandOptionArms());
  Fill(script, "COMMAND_VALUES", CommandValueArms());
  Fill(script, "OPERANDS", OperandArms());
  return script;
}

}  // namespace tumult
