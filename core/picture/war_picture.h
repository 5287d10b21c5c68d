// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/picture/ owns the war picture: who fires on whom in a turn, its layout, and its SVG, DOT and
// PNG forms. It may use core/game/, core/table/, core/'s shared files and lib/
// (tests/layers_test.sh holds it).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/game/blocs.h"
#include "core/game/game_turns.h"

namespace tumult {

// The picture of one saved table's wars against the previous turn's: who fires on whom, what is
// new, what goes on and what ended. Names are cp1251. Races are indexes into races.

enum class WarState { kNew, kOngoing, kEnded };

// "new", "ongoing" or "ended": the state's code in the files' classes and attributes.
const char* WarStateName(WarState state);
// The state as a reader sees it beside a pair, in the texts' language (core/messages.h).
const char* WarStateLabel(WarState state);

// One "W" of the table.
struct WarArrow {
  int shooter = 0, target = 0;
  WarState state = WarState::kNew;  // new or ongoing
  bool mutual = false;              // the target fires on the shooter too (never for a loop)
};

// One line of the drawing: two races firing on each other share one (mutual, shooter the
// lower index); every other "W" and every ended arrow is its own (a loop when shooter equals
// target).
struct WarLine {
  int shooter = 0, target = 0;
  WarState state = WarState::kNew;
  bool mutual = false;
  // The report lines of the fire the line draws in the turn (both directions of a mutual line
  // added up); none when unknown (no report of the turn logged, or an ended arrow).
  std::optional<std::int64_t> intensity;
};

struct WarPicture {
  std::string game;
  std::int32_t turn = 0;
  std::optional<std::int32_t> previous_turn;  // none when no previous table was found
  std::vector<std::string> races;    // as the table writes them, "_RIP" included, in table order
  std::vector<std::string> columns;  // the same without "_RIP": how turns match races
  std::vector<WarArrow> arrows;      // every "W", in the table's order (row, then column)
  // The "W"s of the previous turn that are gone, between races both still in the table.
  std::vector<std::pair<int, int>> ended;
  std::vector<WarLine> lines;  // what the drawing shows
  // Inferred blocs as races of this table (members missing from it left out; a bloc of fewer
  // than two left out), the first kColouredBlocs of them, and the turns they were inferred from.
  std::vector<std::vector<int>> blocs;
  std::vector<std::int32_t> bloc_turns;
  std::size_t more_blocs = 0;    // the table's blocs past those
  bool blocs_truncated = false;  // the reading left out blocs besides (BlocReading::truncated)
};

// The most blocs a picture colours: more colours than a reader can tell apart, and a legend
// that still fits beside the circle.
constexpr std::size_t kColouredBlocs = 10;

// The picture of current against previous (none: every arrow new, none ended), races matched
// by their column names. blocs, when given, are placed together in the drawing (the first
// kColouredBlocs of them; the others are counted).
WarPicture BuildWarPicture(const std::string& game, const GameTurn& current,
                           const GameTurn* previous, const BlocReading* blocs = nullptr);

// The intensity of shooter's fire on target in the picture's turn, by their column names; none
// when no report of the turn is logged (GameFireLines::Intensity answers it).
using FireIntensityOf =
    std::function<std::optional<std::int64_t>(const std::string&, const std::string&)>;

// Gives each line of picture that is not ended its intensity by intensity_of.
void WeighWarLines(WarPicture& picture, const FireIntensityOf& intensity_of);

}  // namespace tumult
