// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <string>
#include <vector>

namespace tumult {

// The window's words for races that newly fire on the player's race (names cp1251): the bottom
// line's "Новый огонь по вашей расе «Орки»: Vega, Deneb" (at most 10 names, then "и ещё N"),
// and the desktop notification's summary and body.
QString NewFireNotice(const std::string& owner, const std::vector<std::string>& races);
QString NewFireSummary(const std::string& owner);
QString NewFireBody(const std::string& game, int turn, const std::vector<std::string>& races);

}  // namespace tumult
