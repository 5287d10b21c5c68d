// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/war_history_output.h"

#include <cstddef>

#include "core/messages.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

namespace {

// Builds the text from the inside out: the first turn, then the span around it, then the ongoing
// mark around that. From 5 to 9 with 4 known turns gives "5-9 (4 seen)"; a single turn 12 that is
// ongoing gives "12 ongoing".
std::string PeriodText(const WarPeriod& period) {
  std::string text = std::to_string(period.from);
  if (period.to != period.from) {
    // The count also goes to TrN, which picks the plural form by it.
    const auto seen = static_cast<unsigned long>(period.turns);
    text = FillIn(TrN("{1}-{2} ({3} seen)", "{1}-{2} ({3} seen)", seen),
                  {text, std::to_string(period.to), std::to_string(period.turns)});
  }
  if (period.ongoing) text = FillIn(Tr("{1} ongoing"), {text});
  return text;
}

std::string PairLine(const PairHistory& pair) {
  // The singular wording needs one period of one turn. Periods 5 and 12 take the plural, as does a
  // single span 5-9.
  const bool one_turn = pair.periods.size() == 1 && pair.periods[0].from == pair.periods[0].to;
  std::string periods;
  for (std::size_t i = 0; i < pair.periods.size(); ++i) {
    if (i > 0) periods += ", ";
    periods += PeriodText(pair.periods[i]);
  }
  return FillIn(one_turn ? Tr("{1} -> {2}: turn {3}") : Tr("{1} -> {2}: turns {3}"),
                {Cp1251ToUtf8(pair.shooter), Cp1251ToUtf8(pair.target), periods});
}

}  // namespace

nlohmann::ordered_json PairHistoryJson(const PairHistory& pair,
                                       const std::vector<std::optional<std::int64_t>>* lines) {
  nlohmann::ordered_json periods = nlohmann::ordered_json::array();
  // The index p is shared with lines, which must hold an entry for each period of the pair.
  for (std::size_t p = 0; p < pair.periods.size(); ++p) {
    const WarPeriod& period = pair.periods[p];
    nlohmann::ordered_json& added =
        periods.emplace_back(nlohmann::ordered_json{{"from", period.from},
                                                    {"to", period.to},
                                                    {"turns", period.turns},
                                                    {"ongoing", period.ongoing}});
    // Without lines the key is left out altogether; with lines, a period that has no logged report
    // gets an explicit null, so the two cases can be told apart.
    if (lines != nullptr) {
      const std::optional<std::int64_t>& sum = (*lines)[p];
      added["lines"] = sum ? nlohmann::ordered_json(*sum) : nlohmann::ordered_json(nullptr);
    }
  }
  return {{"shooter", Cp1251ToUtf8(pair.shooter)},
          {"target", Cp1251ToUtf8(pair.target)},
          {"periods", std::move(periods)}};
}

std::string WarHistoryJson(const GameHistory& history, const PeriodLines* lines) {
  nlohmann::ordered_json pairs = nlohmann::ordered_json::array();
  for (std::size_t i = 0; i < history.pairs.size(); ++i) {
    // FireLinesOfPeriods builds its rows in the order of history.pairs, so the same index i fits
    // both.
    pairs.push_back(PairHistoryJson(history.pairs[i], lines != nullptr ? &(*lines)[i] : nullptr));
  }
  const nlohmann::ordered_json document = {
      {"game", Cp1251ToUtf8(history.game)}, {"turns", history.turns}, {"pairs", std::move(pairs)}};
  // dump throws on text that isn't valid UTF-8, which is why the cp1251 names are converted before
  // they enter the document.
  return document.dump(2);
}

std::vector<std::string> WarHistoryLines(const GameHistory& history) {
  // This also covers a game with no known turns, which reports 0 of them.
  if (history.pairs.empty()) {
    const std::size_t turns = history.turns.size();
    return {
        FillIn(TrN("No fire in {1} known turn of {2}", "No fire in {1} known turns of {2}", turns),
               {std::to_string(turns), Cp1251ToUtf8(history.game)})};
  }
  std::vector<std::string> lines;
  // Only the text output puts reverses together; the JSON keeps the order of history.pairs.
  for (const std::size_t pair : PairsBesideReverses(history))
    lines.push_back(PairLine(history.pairs[pair]));
  return lines;
}

}  // namespace tumult
