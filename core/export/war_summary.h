// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/picture/war_picture.h"

namespace tumult {

// What a player reads of a turn in ten seconds, the opening of the web page and the whole of
// the Markdown export: the turn, the wars begun and ended, the blocs, the races most fired on.
// Names are UTF-8, not escaped.

// A war as the graph draws it: one line for two races firing on each other.
struct SummaryWar {
  std::string shooter, target;
  bool mutual = false;
};

// A race and how many other races fire on it.
struct FiredOnRace {
  std::string race;
  std::size_t shooters = 0;
};

// A coloured bloc of the picture: its number (from 0, as BlocColour takes it) and its races.
struct SummaryBloc {
  std::size_t bloc = 0;
  std::vector<std::string> races;
};

// The most wars begun (and ended) a summary lists, and the most races it names as fired on.
constexpr std::size_t kSummaryWars = 10;
constexpr std::size_t kSummaryTargets = 5;

struct WarSummary {
  std::string game;
  std::int32_t turn = 0;
  std::optional<std::int32_t> previous_turn;  // none: every war counts as begun
  std::size_t races = 0, marks = 0;
  // The first kSummaryWars lines of each, in the picture's order, and how many more there are.
  std::vector<SummaryWar> began, ended;
  std::size_t more_began = 0, more_ended = 0;
  bool blocs_known = false;   // a bloc reading went into the picture
  std::string blocs_heading;  // "blocs inferred from turns a-b"
  std::vector<SummaryBloc> blocs;
  std::string more_blocs;  // "and 4 more blocs"; empty when none are left out
  // The races most other races fire on, most first (table order among equals), at most
  // kSummaryTargets, none fired on by nobody.
  std::vector<FiredOnRace> most_fired_on;
};

// The summary of picture.
WarSummary SummariseWars(const WarPicture& picture);

// "Vega → Орки", "Vega ↔ Орки" for a mutual war.
std::string SummaryWarText(const SummaryWar& war);
// The summary's opening sentence, game as the page writes it: "Turn 8 of Sirius, compared with
// turn 7.", or without the previous turn's table "Turn 8 of Sirius: no table of the previous
// turn beside it, every war counts as new."
std::string SummaryOpening(const WarSummary& summary, const std::string& game);

}  // namespace tumult
