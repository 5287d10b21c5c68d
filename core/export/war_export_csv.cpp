// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/export/war_export_csv.h"

#include <string_view>
#include <vector>

#include "lib/cp1251.h"

namespace tumult {

namespace {

// A spreadsheet runs a cell whose text starts with one of these as a formula, quoted or not.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// utf8 as one quoted field; text that a spreadsheet would run gets a leading "'", which makes it
// plain text there.
void AppendField(std::string& csv, std::string_view utf8) {
  csv += '"';
  if (!utf8.empty() && kFormulaStarts.find(utf8.front()) != std::string_view::npos) csv += '\'';
  for (const char c : utf8) {
    if (c == '"') csv += '"';
    csv += c;
  }
  csv += '"';
}

}  // namespace

std::string WarExportCsv(const WarPicture& picture) {
  const std::size_t n = picture.races.size();
  std::vector<std::vector<bool>> fires(n, std::vector<bool>(n, false));
  for (const WarArrow& arrow : picture.arrows) fires[arrow.shooter][arrow.target] = true;
  std::string csv;
  AppendField(csv, "");
  for (const std::string& race : picture.races) {
    csv += ',';
    AppendField(csv, Cp1251ToUtf8(race));
  }
  csv += "\r\n";
  for (std::size_t a = 0; a < n; ++a) {
    AppendField(csv, Cp1251ToUtf8(picture.races[a]));
    for (std::size_t c = 0; c < n; ++c) csv += fires[a][c] ? ",\"W\"" : ",\"\"";
    csv += "\r\n";
  }
  return csv;
}

}  // namespace tumult
