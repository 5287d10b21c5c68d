// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <nlohmann/json.hpp>

#include "core/log/fire_source.h"

namespace tumult {

// One fire source as JSON, its texts in UTF-8: {"report", "sha256", "owner", "kind" ("battle"
// or "bombing"), "counted" (a boolean), "lines" (an integer), "evidence": [{"line", "text"}]}.
nlohmann::json FireSourceJson(const FireSource& source);

// "battle" or "bombing".
const char* FireKindName(FireKind kind);

}  // namespace tumult
