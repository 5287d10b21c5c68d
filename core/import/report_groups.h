// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/import/report_sources.h"

namespace tumult {

// The reports of one game's turn that an import merges into its table: in byte order of their
// source names, a report with the same bytes (SHA-256) as one before it left out.
struct ReportGroup {
  std::string game;  // cp1251, compared byte for byte
  std::int32_t turn = 0;
  std::vector<FoundReport> reports;
};

// found (in the order the reports were found) grouped by game and turn: the games in the order
// of their first report, each game's turns ascending.
std::vector<ReportGroup> GroupReports(std::vector<FoundReport> found);

}  // namespace tumult
