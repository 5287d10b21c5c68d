// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace tumult {

// The game writes "_RIP" behind the name of a race that is out of the game; the race keeps its
// identity, so the mark never counts in the name by which it is known.

// Whether name (cp1251 or UTF-8) holds "_RIP" (letter case counts): the race is out.
bool IsOutName(std::string_view name);

// name with every "_RIP" taken out once, left to right, as a replace-all does.
std::string WithoutRip(std::string_view name);

}  // namespace tumult
