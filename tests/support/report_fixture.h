// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/cp1251.h"
#include "lib/line_list.h"

namespace tumult {

// Turn reports built in the tests: the three header lines, a "Status of Players" section with
// one line per race, then the body lines, as cp1251 with CR LF. Texts are given in UTF-8.
struct ReportShape {
  std::string game = "Orion";
  int turn = 12;
  int size = 150;
  int planets = 60;
  int players = 0;  // 0: the number of races
  std::vector<std::string> races;
  std::vector<std::string> body;
  // The roster's column headings, and its race lines as written (in place of one " race 1.00 3"
  // line per race when not empty).
  std::string heading = " Name      Tech   Planets";
  std::vector<std::string> race_lines;
};

// A report of the default game and turn with these races and body lines.
inline ReportShape RacesAndBody(std::vector<std::string> races,
                                std::vector<std::string> body = {}) {
  ReportShape shape;
  shape.races = std::move(races);
  shape.body = std::move(body);
  return shape;
}

inline std::string ReportBytes(const ReportShape& shape) {
  const int players = shape.players > 0 ? shape.players : static_cast<int>(shape.races.size());
  std::vector<std::string> lines = {
      "Vega Report for Astrum PLUS " + shape.game + " Turn " + std::to_string(shape.turn) +
          " Sun Aug 05 21:14:07 2001",
      "\tAstrum PLUS version 2.5-b",
      "Size: " + std::to_string(shape.size) + "   Planets: " + std::to_string(shape.planets) +
          "   Players: " + std::to_string(players),
      "",
      "           Status of Players",
      " ",
      shape.heading,
  };
  if (shape.race_lines.empty()) {
    for (const std::string& race : shape.races) lines.push_back(" " + race + "      1.00   3");
  } else {
    lines.insert(lines.end(), shape.race_lines.begin(), shape.race_lines.end());
  }
  lines.push_back(" ");
  lines.insert(lines.end(), shape.body.begin(), shape.body.end());
  std::string bytes;
  for (const std::string& line : lines) bytes += Utf8ToCp1251(line) + "\r\n";
  return bytes;
}

// A battle line: word 1 the attacker, word 5 the race fired on.
inline std::string Battle(std::string_view attacker, std::string_view target) {
  return " " + std::string(attacker) + " Hawk-3 fires on " + std::string(target) + " Drone-7 : hit";
}

// A bombing line: word 1 the bomber, word 2 the race bombed.
inline std::string Bombing(std::string_view bomber, std::string_view bombed) {
  return " " + std::string(bomber) + " " + std::string(bombed) + " planet Tarsis DAMAGED";
}

inline std::vector<std::string> Lines(const LineList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.emplace_back(list.Get(i));
  return lines;
}

// The lines in UTF-8, for readable failure messages and expectations with Cyrillic.
inline std::vector<std::string> Utf8Lines(const LineList& list) {
  std::vector<std::string> lines;
  for (std::size_t i = 0; i < list.Count(); ++i) lines.push_back(Cp1251ToUtf8(list.Get(i)));
  return lines;
}

}  // namespace tumult
