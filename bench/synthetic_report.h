// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tumult {

// What a synthetic turn report is made of. Reports of one game and turn that are to be merged
// share names_seed, game and turn and differ in seed.
struct ReportShape {
  double size_mb = 100;        // the report grows until it holds this many MiB
  int races = 120;             // roster lines; more than 254 is allowed, for stress
  double battle_share = 0.25;  // of the lines after the roster
  double bombing_share = 0.05;
  std::uint64_t seed = 1;        // the lines, the owner and the warring pairs
  std::uint64_t names_seed = 1;  // the race names
  std::string game = "Orion";    // cp1251, one word
  std::int32_t turn = 17;
  // Every race fires on every other once, in roster order, before the lines in the shares.
  bool all_at_war = false;
};

// count race names, unique without regard to letter case, about two in five of them Cyrillic
// (cp1251) and the rest Latin; the same names for the same names_seed.
std::vector<std::string> SyntheticRaceNames(int count, std::uint64_t names_seed);
// A whole report, cp1251 with CR LF: the three header lines, a fleet section, the "Status of
// Players" roster and then battle, bombing and filler lines in the shape's shares. Battles fall
// mostly on a few warring pairs; some names stand in another letter case than the roster's, and
// filler lines carry "on" and ":" as decoys (all_at_war puts a battle line of every pair first).
// The same bytes for the same shape.
std::string MakeSyntheticReport(const ReportShape& shape);

}  // namespace tumult
