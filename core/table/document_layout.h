// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

#include "core/workspace/workspace.h"
#include "lib/line_list.h"

namespace tumult {

// What the war table and the difference document share: the lines around their bodies and the
// width of their name column. Texts are cp1251.

// "Date=" and the date text.
std::string DateLine(std::string_view date);
// "Races = R Planets = P Size = S".
std::string FiguresLine(std::string_view races, std::string_view planets, std::string_view size);
// Closes a document: the author line and the home-page line of the build, then an empty line.
void AppendDocumentFooter(LineList& document);
// The width of the name column: the longest race name (word 1) of the race list, at least 4.
// Yields to the views once per race.
int RaceNameWidth(Workspace& views);

}  // namespace tumult
