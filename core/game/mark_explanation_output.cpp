// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/mark_explanation_output.h"

#include "core/log/fire_source_json.h"
#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

// Texts are converted because nlohmann's dump by default throws on strings that aren't valid
// UTF-8; mark can go in as it is, being "W", "-" or empty.
nlohmann::json ExplanationJson(const MarkExplanation& explanation) {
  // Made an array from the start, so that no sources gives [] and not null.
  nlohmann::json sources = nlohmann::json::array();
  for (const FireSource& source : explanation.sources) sources.push_back(FireSourceJson(source));
  // Each inner pair starts with a string, which makes nlohmann build an object here and not an
  // array of arrays.
  return {{"game", Cp1251ToUtf8(explanation.game)},
          {"turn", explanation.turn},
          {"shooter", Cp1251ToUtf8(explanation.shooter)},
          {"target", Cp1251ToUtf8(explanation.target)},
          {"mark",
           explanation.mark.empty() ? nlohmann::json(nullptr) : nlohmann::json(explanation.mark)},
          {"sources", std::move(sources)}};
}

// The first line tells what the table shows; after it comes either a sentence on why there is no
// evidence or the sources, each followed by its report lines.
std::vector<std::string> ExplanationText(const MarkExplanation& explanation) {
  const std::string shooter = Cp1251ToUtf8(explanation.shooter);
  const std::string target = Cp1251ToUtf8(explanation.target);
  const std::string turn = std::to_string(explanation.turn);
  std::vector<std::string> text;
  const std::string game = Cp1251ToUtf8(explanation.game);
  // Has to be tested before the mark: without a saved table the mark is empty too, and the text
  // would wrongly speak of a table that lacks it.
  if (!explanation.table_saved) {
    text.push_back(FillIn(Tr("{1}, turn {2}: {3} -> {4}: no saved table {5}"),
                          {game, turn, shooter, target, explanation.table_file}));
  } else if (explanation.mark.empty()) {
    text.push_back(FillIn(Tr("{1}, turn {2}: {3} -> {4}: no mark in {5}"),
                          {game, turn, shooter, target, explanation.table_file}));
  } else {
    text.push_back(FillIn(Tr("{1}, turn {2}: {3} -> {4}: \"{5}\" in {6}"),
                          {game, turn, shooter, target, explanation.mark, explanation.table_file}));
  }
  // An unlogged turn says nothing about the fire, while a logged turn without sources means the
  // reports read lack it, so the two get different sentences.
  if (!explanation.turn_logged) {
    text.push_back(NotLoggedText());
  } else if (explanation.sources.empty()) {
    text.push_back(NoFireText(shooter, target));
  }
  for (const FireSource& source : explanation.sources) {
    text.push_back(FireSourceText(source));
    for (const EvidenceLine& evidence : source.evidence) {
      // Indented by two blanks to sit under its source, with the evidence's line number first, as
      // in "  57: ...".
      text.push_back("  " + std::to_string(evidence.line) + ": " + Cp1251ToUtf8(evidence.text));
    }
  }
  return text;
}

std::string FireSourceText(const FireSource& source) {
  const std::string report = Cp1251ToUtf8(source.report);
  // An empty owner is how a source from a full report is told apart from one with an owner.
  const std::string whose =
      source.owner.empty() ? FillIn(Tr("{1} (full report)"), {report})
                           : FillIn(Tr("{1} (owner {2})"), {report, Cp1251ToUtf8(source.owner)});
  const auto count = static_cast<unsigned long>(source.lines);
  // The count both picks the singular or plural form and fills the placeholder: 1 gives "1 line",
  // 14 gives "14 lines".
  const std::string lines = FillIn(TrN("{1} line", "{1} lines", count), {std::to_string(count)});
  // Every kind other than kBattle is worded as bombing, so a new FireKind would need its own
  // branch here.
  const char* pattern =
      source.kind == FireKind::kBattle
          ? (source.counted ? Tr("{1}, battle, {2}, counted")
                            : Tr("{1}, battle, {2}, not counted (bombings were off)"))
          : (source.counted ? Tr("{1}, bombing, {2}, counted")
                            : Tr("{1}, bombing, {2}, not counted (bombings were off)"));
  return FillIn(pattern, {whose, lines});
}

std::string NotLoggedText() {
  return Tr("No report of this turn was read here: the mark comes from the table alone.");
}

// Puts the names in unchanged, so they must already be UTF-8; ExplanationText passes its converted
// copies.
std::string NoFireText(const std::string& shooter, const std::string& target) {
  return FillIn(Tr("No report of this turn read here has fire of {1} on {2}."), {shooter, target});
}

}  // namespace tumult
