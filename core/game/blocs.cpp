// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/game/blocs.h"

#include <algorithm>
#include <optional>
#include <unordered_map>

#include "core/game/maximal_cliques.h"
#include "core/game/vertex_set.h"

namespace tumult {

namespace {

// The races of the window numbered in the column order of its last turn, then those only
// earlier turns have in the column order of the latest turn that has them: the order of every
// list the reading gives.
class RaceNumbers {
 public:
  RaceNumbers(const GameTurns& game, std::size_t first, std::size_t last) {
    for (std::size_t i = last + 1; i-- > first;) {
      for (const std::string& name : game.turns[i].columns) {
        if (number_.try_emplace(name, names_.size()).second) names_.push_back(name);
      }
    }
  }
  std::size_t Count() const { return names_.size(); }
  std::size_t Of(const std::string& name) const { return number_.at(name); }
  std::optional<std::size_t> Find(const std::string& name) const {
    const auto found = number_.find(name);
    if (found == number_.end()) return std::nullopt;
    return found->second;
  }
  const std::string& Name(std::size_t number) const { return names_[number]; }

 private:
  std::vector<std::string> names_;
  std::unordered_map<std::string, std::size_t> number_;
};

// fired[x]: the races that x fired on in some turn of the window, x itself never.
std::vector<VertexSet> FiredOn(const GameTurns& game, std::size_t first, std::size_t last,
                               const RaceNumbers& races) {
  std::vector<VertexSet> fired(races.Count(), VertexSet(races.Count()));
  std::vector<std::size_t> number;
  for (std::size_t i = first; i <= last; ++i) {
    const GameTurn& turn = game.turns[i];
    number.clear();
    for (const std::string& name : turn.columns) number.push_back(races.Of(name));
    for (const auto& [shooter, target] : turn.fire) {
      const std::size_t x = number[static_cast<std::size_t>(shooter)];
      const std::size_t y = number[static_cast<std::size_t>(target)];
      if (x != y) fired[x].Insert(y);
    }
  }
  return fired;
}

// x and y fight side by side: neither fired on the other, and both fired on some race.
std::vector<VertexSet> SideBySide(const std::vector<VertexSet>& fired) {
  const std::size_t count = fired.size();
  std::vector<VertexSet> beside(count, VertexSet(count));
  for (std::size_t x = 0; x < count; ++x) {
    for (std::size_t y = x + 1; y < count; ++y) {
      if (!fired[x].Contains(y) && !fired[y].Contains(x) && fired[x].Intersects(fired[y])) {
        beside[x].Insert(y);
        beside[y].Insert(x);
      }
    }
  }
  return beside;
}

Bloc MakeBloc(const std::vector<std::size_t>& members, const std::vector<VertexSet>& fired,
              const RaceNumbers& races) {
  Bloc bloc;
  VertexSet once(races.Count());
  VertexSet twice(races.Count());
  for (const std::size_t member : members) {
    bloc.races.push_back(races.Name(member));
    VertexSet again = once;
    again &= fired[member];
    twice |= again;
    once |= fired[member];
  }
  twice.ForEach([&](std::size_t enemy) { bloc.enemies.push_back(races.Name(enemy)); });
  return bloc;
}

// The first known turn of the window of `window` turns ending with last.
std::size_t WindowStart(std::size_t last, int window) {
  const std::size_t length = static_cast<std::size_t>(std::max(window, 1));
  return last + 1 > length ? last + 1 - length : 0;
}

// members (two or more, distinct) fight side by side two by two, and no other race joins them.
bool IsBloc(const std::vector<std::size_t>& members, const std::vector<VertexSet>& beside) {
  VertexSet common = beside[members.front()];
  for (const std::size_t member : members) {
    for (const std::size_t other : members) {
      if (other != member && !beside[member].Contains(other)) return false;
    }
    common &= beside[member];
  }
  return common.Empty();
}

}  // namespace

BlocReading InferBlocs(const GameTurns& game, std::size_t last, int window) {
  BlocReading reading;
  if (last >= game.turns.size()) return reading;
  const std::size_t first = WindowStart(last, window);
  for (std::size_t i = first; i <= last; ++i) reading.turns.push_back(game.turns[i].turn);

  const RaceNumbers races(game, first, last);
  const std::vector<VertexSet> fired = FiredOn(game, first, last, races);
  const CliqueList found = MaximalCliques(SideBySide(fired), 2, {kMaxBlocs, kBlocSearchSteps});
  for (const std::vector<std::size_t>& members : found.cliques) {
    reading.blocs.push_back(MakeBloc(members, fired, races));
  }
  reading.truncated = found.truncated;
  return reading;
}

std::vector<Bloc> BlocsNotOfWindow(const std::vector<Bloc>& blocs, const GameTurns& game,
                                   std::size_t last, int window) {
  if (last >= game.turns.size()) return blocs;
  const std::size_t first = WindowStart(last, window);
  const RaceNumbers races(game, first, last);
  const std::vector<VertexSet> beside = SideBySide(FiredOn(game, first, last, races));
  std::vector<Bloc> gone;
  std::vector<std::size_t> members;
  for (const Bloc& bloc : blocs) {
    members.clear();
    for (const std::string& race : bloc.races) {
      if (const std::optional<std::size_t> number = races.Find(race)) members.push_back(*number);
    }
    if (members.size() != bloc.races.size() || members.size() < 2 || !IsBloc(members, beside)) {
      gone.push_back(bloc);
    }
  }
  return gone;
}

}  // namespace tumult
