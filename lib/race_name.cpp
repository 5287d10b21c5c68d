// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/race_name.h"

namespace tumult {

namespace {

// Finds the "_RIP" mark and strips it from names by plain byte search.
constexpr std::string_view kRip = "_RIP";

}  // namespace

bool IsOutName(std::string_view name) { return name.find(kRip) != std::string_view::npos; }

std::string WithoutRip(std::string_view name) {
  std::string plain;
  plain.reserve(name.size());
  for (std::size_t at = 0; at < name.size();) {
    const std::size_t rip = name.find(kRip, at);
    plain.append(name.substr(at, rip - at));
    if (rip == std::string_view::npos) break;
    // The search goes on in name, not in plain, so a mark formed by the joining stays: "A_R_RIPIP"
    // gives "A_RIP".
    at = rip + kRip.size();
  }
  return plain;
}

}  // namespace tumult
