// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/log/fire_source_json.h"

#include "lib/cp1251.h"

namespace tumult {

// Turns a logged fire source into JSON, changing its cp1251 texts to UTF-8 and writing its kind as
// a word instead of the enum's number.
const char* FireKindName(FireKind kind) { return kind == FireKind::kBattle ? "battle" : "bombing"; }

nlohmann::json FireSourceJson(const FireSource& source) {
  // Made an array at the start, so that a source without evidence gives [] and not null.
  nlohmann::json evidence = nlohmann::json::array();
  for (const EvidenceLine& line : source.evidence) {
    evidence.push_back({{"line", line.line}, {"text", Cp1251ToUtf8(line.text)}});
  }
  return {{"report", Cp1251ToUtf8(source.report)},
          {"sha256", source.sha256},
          {"owner", Cp1251ToUtf8(source.owner)},
          {"kind", FireKindName(source.kind)},
          {"counted", source.counted},
          {"lines", source.lines},
          {"evidence", std::move(evidence)}};
}

}  // namespace tumult
