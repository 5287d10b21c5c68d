#include <iostream>
#include <string>
#include <vector>

#include "app/cli/commands.h"
#include "app/cli/output.h"
#include "app/cli/usage.h"
#include "core/mark_explanation.h"
#include "lib/cp1251.h"
#include "lib/parse_integer.h"

// explain GAME TURN SHOOTER TARGET [--json]: the evidence behind one mark.
int RunExplainCommand(const CliOptions& options, const std::vector<std::string>& args) {
  bool json = false;
  bool options_end = false;  // after "--" a word that starts with "-" is a name too
  std::vector<std::string> words;
  for (const std::string& arg : args) {
    if (options_end || arg.size() < 2 || arg[0] != '-') {
      words.push_back(arg);
    } else if (arg == "--") {
      options_end = true;
    } else if (arg == "--json") {
      json = true;
    } else {
      return UsageError("unknown option " + arg + " of explain");
    }
  }
  if (words.size() != 4) return UsageError("explain needs GAME TURN SHOOTER TARGET");
  std::int32_t turn = 0;
  if (!ParseInteger(words[1], turn)) return UsageError("TURN must be a whole number: " + words[1]);

  const MarkExplanation explanation = ExplainMark(options.app_folder, Utf8ToCp1251(words[0]), turn,
                                                  Utf8ToCp1251(words[2]), Utf8ToCp1251(words[3]));
  if (!explanation.HasAnswer()) {
    PrintError("no fire of " + words[2] + " on " + words[3] + " in turn " + words[1] + " of " +
               words[0] + ": the mark is not \"W\" and no report read here says so");
    return kExitNoDocument;
  }
  if (json) {
    std::cout << ExplanationJson(explanation).dump(2) << '\n';
  } else {
    for (const std::string& line : ExplanationText(explanation)) std::cout << line << '\n';
  }
  return kExitWritten;
}
