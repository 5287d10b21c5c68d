// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/mark_explanation_output.h"

#include "core/log/fire_source_json.h"
#include "lib/cp1251.h"

namespace tumult {

nlohmann::json ExplanationJson(const MarkExplanation& explanation) {
  nlohmann::json sources = nlohmann::json::array();
  for (const FireSource& source : explanation.sources) sources.push_back(FireSourceJson(source));
  return {{"game", Cp1251ToUtf8(explanation.game)},
          {"turn", explanation.turn},
          {"shooter", Cp1251ToUtf8(explanation.shooter)},
          {"target", Cp1251ToUtf8(explanation.target)},
          {"mark",
           explanation.mark.empty() ? nlohmann::json(nullptr) : nlohmann::json(explanation.mark)},
          {"sources", std::move(sources)}};
}

std::vector<std::string> ExplanationText(const MarkExplanation& explanation) {
  const std::string shooter = Cp1251ToUtf8(explanation.shooter);
  const std::string target = Cp1251ToUtf8(explanation.target);
  const std::string turn = std::to_string(explanation.turn);
  std::vector<std::string> text;
  std::string mark_line =
      Cp1251ToUtf8(explanation.game) + ", turn " + turn + ": " + shooter + " -> " + target + ": ";
  if (!explanation.table_saved) {
    mark_line += "no saved table " + explanation.table_file;
  } else if (explanation.mark.empty()) {
    mark_line += "no mark in " + explanation.table_file;
  } else {
    mark_line += "\"" + explanation.mark + "\" in " + explanation.table_file;
  }
  text.push_back(mark_line);
  if (!explanation.turn_logged) {
    text.push_back("No report of this turn was read here: the mark comes from the table alone.");
  } else if (explanation.sources.empty()) {
    text.push_back("No report of this turn read here has fire of " + shooter + " on " + target +
                   ".");
  }
  for (const FireSource& source : explanation.sources) {
    text.push_back(FireSourceText(source));
    for (const EvidenceLine& evidence : source.evidence) {
      text.push_back("  " + std::to_string(evidence.line) + ": " + Cp1251ToUtf8(evidence.text));
    }
  }
  return text;
}

std::string FireSourceText(const FireSource& source) {
  std::string text = Cp1251ToUtf8(source.report);
  text += source.owner.empty() ? " (full report)" : " (owner " + Cp1251ToUtf8(source.owner) + ")";
  text += std::string(", ") + FireKindName(source.kind) + ", " + std::to_string(source.lines) +
          (source.lines == 1 ? " line" : " lines") +
          (source.counted ? ", counted" : ", not counted (bombings were off)");
  return text;
}

}  // namespace tumult
