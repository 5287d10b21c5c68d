// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace tumult {

// The most looks at a war (its length before or after a swap) that FarApartOrder spends improving
// its start: some 15 ms at worst, whatever the number of wars.
inline constexpr std::int64_t kFarApartBudget = 3'000'000;

// An order of units (each a list of races kept side by side, in its own order) around a circle
// of one place a race, in which the races of each war in wars (race pairs; races of no unit and
// pairs within one unit are passed over) stand far apart, so that a war is drawn as a line
// across the circle, not a chord along its rim. Gives the races clockwise. The same input always
// gives the same order; the work is a pass over the wars and at most kFarApartBudget looks at
// one.
std::vector<int> FarApartOrder(const std::vector<std::vector<int>>& units,
                               const std::vector<std::pair<int, int>>& wars, std::size_t races);

}  // namespace tumult
