// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_summary.h"

#include <algorithm>

#include "core/messages.h"
#include "core/picture/war_layout.h"
#include "lib/cp1251.h"
#include "lib/fill_in.h"

namespace tumult {

// Condenses a picture into a short UTF-8 digest and words two of its sentences. SummariseWars goes
// over the lines for wars, the blocs, then the arrows for a count per target, converting names
// from cp1251 as it copies them. Race indices in the picture are used without a range check, so
// they must fit its race list. The text functions escape nothing, which leaves that to the
// caller's format.
WarSummary SummariseWars(const WarPicture& picture) {
  WarSummary summary;
  summary.game = Cp1251ToUtf8(picture.game);
  summary.turn = picture.turn;
  summary.previous_turn = picture.previous_turn;
  summary.races = picture.races.size();
  summary.marks = picture.arrows.size();
  for (const WarLine& line : picture.lines) {
    // Ongoing wars are left out; a line that is neither ongoing nor ended counts as begun.
    if (line.state == WarState::kOngoing) continue;
    const bool ended = line.state == WarState::kEnded;
    std::vector<SummaryWar>& listed = ended ? summary.ended : summary.began;
    // Once a list is full only its counter grows, so size plus counter stays the total: 13 begun
    // wars give 10 entries and more_began 3.
    if (listed.size() == kSummaryWars) {
      ++(ended ? summary.more_ended : summary.more_began);
      continue;
    }
    listed.push_back({Cp1251ToUtf8(picture.races[line.shooter]),
                      Cp1251ToUtf8(picture.races[line.target]), line.mutual});
  }

  // The turns read decide this, not the blocs found, so a reading without blocs is still known and
  // gets its heading.
  summary.blocs_known = !picture.bloc_turns.empty();
  if (summary.blocs_known) {
    summary.blocs_heading = BlocsHeading(picture);
    for (std::size_t b = 0; b < picture.blocs.size(); ++b) {
      SummaryBloc bloc{b, {}};
      for (const int race : picture.blocs[b])
        bloc.races.push_back(Cp1251ToUtf8(picture.races[race]));
      summary.blocs.push_back(std::move(bloc));
    }
    summary.more_blocs = MoreBlocsText(picture);
  }

  // A race firing on itself is no enemy of its own.
  std::vector<std::size_t> shooters(picture.races.size(), 0);
  // Arrows are counted rather than lines, so a mutual war adds a shooter to both of its races.
  for (const WarArrow& arrow : picture.arrows) {
    if (arrow.shooter != arrow.target) ++shooters[static_cast<std::size_t>(arrow.target)];
  }
  std::vector<std::size_t> order(picture.races.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Stability keeps table order among equals: counts 2, 0, 3, 2 give the order 2, 0, 3, 1.
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return shooters[a] > shooters[b]; });
  for (const std::size_t race : order) {
    // Counts descend in this order, so the first zero means that no race after it is fired on.
    if (shooters[race] == 0 || summary.most_fired_on.size() == kSummaryTargets) break;
    summary.most_fired_on.push_back({Cp1251ToUtf8(picture.races[race]), shooters[race]});
  }
  return summary;
}

std::string SummaryWarText(const SummaryWar& war) {
  return war.shooter + (war.mutual ? " \u2194 " : " \u2192 ") + war.target;
}

std::string SummaryOpening(const WarSummary& summary, const std::string& game) {
  const std::string turn = std::to_string(summary.turn);
  if (summary.previous_turn) {
    return FillIn(Tr("Turn {1} of {2}, compared with turn {3}."),
                  {turn, game, std::to_string(*summary.previous_turn)});
  }
  return FillIn(
      Tr("Turn {1} of {2}: no table of the previous turn beside it, every war counts as new."),
      {turn, game});
}

}  // namespace tumult
