// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/turn_news.h"

#include <algorithm>
#include <iterator>

#include "lib/str.h"

namespace tumult {

namespace {

// The named pairs with fire in from that to lacks, in from's order.
std::vector<WarChange> FireMissingIn(const GameTurn& from, const GameTurn& to) {
  std::vector<WarChange> changes;
  for (const auto& [shooter, target] : from.fire) {
    const std::string& a = from.columns[static_cast<std::size_t>(shooter)];
    const std::string& c = from.columns[static_cast<std::size_t>(target)];
    if (!to.Fires(a, c)) changes.push_back({a, c});
  }
  return changes;
}

// The column names of turn that other lacks, each once, in turn's order.
std::vector<std::string> NamesMissingIn(const GameTurn& turn, const GameTurn& other) {
  std::vector<std::string> names;
  for (std::size_t j = 0; j < turn.columns.size(); ++j) {
    const std::string& name = turn.columns[j];
    if (turn.ColumnOf(name) == static_cast<int>(j) && other.ColumnOf(name) < 0) {
      names.push_back(name);
    }
  }
  return names;
}

// Races of previous that now lacks, or whose row (its name's first) now carries "_RIP" when
// it did not then, in previous's order.
std::vector<std::string> GoneRaces(const GameTurn& previous, const GameTurn& now) {
  std::vector<std::string> gone;
  for (std::size_t j = 0; j < previous.columns.size(); ++j) {
    const std::string& name = previous.columns[j];
    if (previous.ColumnOf(name) != static_cast<int>(j)) continue;
    const int column = now.ColumnOf(name);
    if (column < 0 || (now.rip[static_cast<std::size_t>(column)] && !previous.rip[j])) {
      gone.push_back(name);
    }
  }
  return gone;
}

std::string Folded(std::string_view text) {
  std::string folded(text);
  UpCaseText(folded);
  return folded;
}

}  // namespace

TurnNews ComputeTurnNews(const GameTurns& game, std::size_t index) {
  const GameTurn& now = game.turns[index];
  const GameTurn& before = game.turns[index - 1];
  TurnNews news;
  news.game = game.game;
  news.turn = now.turn;
  news.previous = before.turn;
  news.began = FireMissingIn(now, before);
  news.ended = FireMissingIn(before, now);
  news.joined = NamesMissingIn(now, before);
  news.gone = GoneRaces(before, now);
  // Each bloc is checked against the other window itself, not against its list of blocs: a list
  // cut at its bound would make blocs it left out look formed or broken.
  news.blocs_formed = BlocsNotOfWindow(InferBlocs(game, index).blocs, game, index - 1);
  news.blocs_broken = BlocsNotOfWindow(InferBlocs(game, index - 1).blocs, game, index);
  return news;
}

std::vector<WarChange> WarsBeganOn(const TurnNews& news, std::string_view race) {
  const std::string wanted = Folded(race);
  std::vector<WarChange> wars;
  std::copy_if(news.began.begin(), news.began.end(), std::back_inserter(wars),
               [&](const WarChange& war) { return Folded(war.target) == wanted; });
  return wars;
}

}  // namespace tumult
