// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/war_picture.h"

#include <algorithm>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace tumult {

namespace {

using Pair = std::pair<int, int>;

// A race's index by its column name: the first column of that name, as every turn counts it.
std::unordered_map<std::string_view, int> FirstColumns(const std::vector<std::string>& columns) {
  // The keys are views into the strings of columns, so the map must not outlive that vector or any
  // change to it.
  std::unordered_map<std::string_view, int> first;
  // emplace leaves an existing entry alone, so a repeated name keeps its lowest index.
  for (std::size_t c = 0; c < columns.size(); ++c) first.emplace(columns[c], static_cast<int>(c));
  return first;
}

// The binary search needs fire in ascending order; an empty list gives false.
bool HasFire(const std::vector<Pair>& fire, Pair pair) {
  return std::binary_search(fire.begin(), fire.end(), pair);  // GameTurn keeps fire ascending
}

std::vector<std::vector<int>> BlocsOfTable(const BlocReading& reading,
                                           const std::unordered_map<std::string_view, int>& first) {
  std::vector<std::vector<int>> blocs;
  for (const Bloc& bloc : reading.blocs) {
    std::vector<int> members;
    for (const std::string& race : bloc.races) {
      const auto found = first.find(race);
      if (found != first.end()) members.push_back(found->second);
    }
    // unique drops only neighbouring repeats, so the sort has to come first. The size test below
    // then counts distinct races: members 4, 2, 4 become 2, 4 and still make a bloc.
    std::sort(members.begin(), members.end());
    members.erase(std::unique(members.begin(), members.end()), members.end());
    if (members.size() >= 2) blocs.push_back(std::move(members));
  }
  return blocs;
}

}  // namespace

const char* WarStateName(WarState state) {
  switch (state) {
    case WarState::kNew:
      return "new";
    case WarState::kOngoing:
      return "ongoing";
    case WarState::kEnded:
      return "ended";
  }
  return "";
}

// Arrows come first, then the lines drawn from them, then the blocs. Both turns' fire is compared
// in the current table's indexes, so the previous turn's pairs are translated through the column
// names before any lookup.
WarPicture BuildWarPicture(const std::string& game, const GameTurn& current,
                           const GameTurn* previous, const BlocReading* blocs) {
  WarPicture picture;
  picture.game = game;
  picture.turn = current.turn;
  if (previous != nullptr) picture.previous_turn = previous->turn;
  picture.races = current.names;
  picture.columns = current.columns;
  const auto first = FirstColumns(current.columns);

  std::vector<Pair> previous_fire;  // in the current table's indexes; ascending once sorted
  if (previous != nullptr) {
    for (const auto& [shooter, target] : previous->fire) {
      const auto s = first.find(previous->columns[shooter]);
      const auto t = first.find(previous->columns[target]);
      if (s == first.end() || t == first.end()) continue;  // a race no longer in the table
      const Pair pair{s->second, t->second};
      previous_fire.push_back(pair);
      if (!HasFire(current.fire, pair)) picture.ended.push_back(pair);
    }
    // Translated indexes can come out in another order than the previous table's, and HasFire
    // searches this list below.
    std::sort(previous_fire.begin(), previous_fire.end());
  }

  for (const auto& [shooter, target] : current.fire) {
    WarArrow arrow{shooter, target, WarState::kNew, false};
    // Without a previous turn previous_fire is empty, so the arrow stays new.
    if (HasFire(previous_fire, {shooter, target})) arrow.state = WarState::kOngoing;
    // A loop reversed is itself and would be found, hence the test for two different races.
    arrow.mutual = shooter != target && HasFire(current.fire, {target, shooter});
    picture.arrows.push_back(arrow);
  }
  for (const WarArrow& arrow : picture.arrows) {
    if (!arrow.mutual) {
      picture.lines.push_back({arrow.shooter, arrow.target, arrow.state, false, std::nullopt});
    } else if (arrow.shooter < arrow.target) {
      // arrow.state covers only the shooter's direction, so the way back is looked up here. If
      // either direction was there in the previous turn, the shared line is ongoing.
      const bool back_new = !HasFire(previous_fire, {arrow.target, arrow.shooter});
      const bool both_new = arrow.state == WarState::kNew && back_new;
      picture.lines.push_back({arrow.shooter, arrow.target,
                               both_new ? WarState::kNew : WarState::kOngoing, true, std::nullopt});
    }
  }
  // When one side of a mutual war stops, the pair gets two lines: the remaining arrow's and this
  // ended one.
  for (const auto& [shooter, target] : picture.ended) {
    picture.lines.push_back({shooter, target, WarState::kEnded, false, std::nullopt});
  }

  if (blocs != nullptr) {
    picture.blocs = BlocsOfTable(*blocs, first);
    if (picture.blocs.size() > kColouredBlocs) {
      // Counted before the resize cuts the list: 13 blocs leave 10 and a count of 3.
      picture.more_blocs = picture.blocs.size() - kColouredBlocs;
      picture.blocs.resize(kColouredBlocs);
    }
    picture.bloc_turns = blocs->turns;
    picture.blocs_truncated = blocs->truncated;
  }
  return picture;
}

void WeighWarLines(WarPicture& picture, const FireIntensityOf& intensity_of) {
  for (WarLine& line : picture.lines) {
    if (line.state == WarState::kEnded) continue;
    const std::string& shooter = picture.columns[line.shooter];
    const std::string& target = picture.columns[line.target];
    // Assigned rather than added, so weighing a picture again does not double its numbers.
    line.intensity = intensity_of(shooter, target);
    if (!line.mutual) continue;
    const std::optional<std::int64_t> back = intensity_of(target, shooter);
    // One known direction is enough: none and 4 give 4, while two unknown ones leave none rather
    // than 0.
    if (back) line.intensity = line.intensity.value_or(0) + *back;
  }
}

}  // namespace tumult
