// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/line_list.h"
#include "lib/yield.h"

namespace tumult {

// What a turn report's three header lines say.
struct ReportHeader {
  bool IsFullReport = false;
  std::string GameName;
  std::string OwnerName;
  std::string ServerVersion;
  std::string ReportDate;  // DD.MM.YYYY, "00.00.0000" or empty
  std::int32_t TurnNumber = -1;
  std::int32_t MapSize = -1;
  std::int32_t PlayerCount = -1;
  std::int32_t PlanetCount = -1;
};

// Reads the header from the first three non-empty lines (TAB and space trimmed) among the first
// 202 lines of report. True when the header is valid: a game name, a turn >= 0 and a map size,
// player and planet count > 0; otherwise false, with the texts emptied and the numbers -1
// (IsFullReport keeps what line 1 said).
bool ReadReportHeader(const LineList& report, ReportHeader& header,
                      const YieldFn& yield = NoYield());
// "Mon D YYYY" (blank separated) -> DD.MM.YYYY; "00.00.0000" for an impossible date; empty when
// the text holds no usable date.
std::string ParseReportDate(std::string_view text);
// Replaces roster with the lines of the section whose title holds STATUS, OF and PLAYERS (the
// lines between the first and second blank line after the title, from the third non-blank line
// of the section on), trimmed of spaces. Gives the number of lines appended.
std::int32_t ExtractRoster(const LineList& report, LineList& roster,
                           const YieldFn& yield = NoYield());
// ExtractRoster, and heading set to the section's line 2 (its column headings, which the roster
// never takes), trimmed of spaces; empty when the section has no line 2.
std::int32_t ExtractRoster(const LineList& report, LineList& roster, std::string& heading,
                           const YieldFn& yield = NoYield());

}  // namespace tumult
