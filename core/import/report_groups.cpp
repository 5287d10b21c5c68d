// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/import/report_groups.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>

namespace tumult {

// Files each report under its game and turn in nested maps, which sort the turns, while a separate
// list keeps the games in the order they were first met. Each group is then sorted and stripped of
// repeated contents.
std::vector<ReportGroup> GroupReports(std::vector<FoundReport> found) {
  std::vector<std::string> games;  // in the order first found
  std::map<std::string, std::map<std::int32_t, std::vector<FoundReport>>> turns;
  for (FoundReport& report : found) {
    auto [game, added] = turns.try_emplace(report.game);
    if (added) games.push_back(report.game);
    game->second[report.turn].push_back(std::move(report));
  }
  std::vector<ReportGroup> groups;
  for (const std::string& game : games) {
    for (auto& [turn, reports] : turns[game]) {
      // Sorting comes before the duplicates are dropped, so of equal contents the smallest source
      // name stays. Byte order puts "m#10" before "m#2".
      std::stable_sort(
          reports.begin(), reports.end(),
          [](const FoundReport& a, const FoundReport& b) { return a.source < b.source; });
      ReportGroup group{game, turn, {}};
      std::set<std::string> seen;
      for (FoundReport& report : reports) {
        if (seen.insert(report.sha256).second) group.reports.push_back(std::move(report));
      }
      groups.push_back(std::move(group));
    }
  }
  return groups;
}

}  // namespace tumult
