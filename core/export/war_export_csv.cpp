#include "core/export/war_export_csv.h"

#include <vector>

#include "lib/cp1251.h"

namespace tumult {

namespace {

void AppendField(std::string& csv, std::string_view utf8) {
  csv += '"';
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
