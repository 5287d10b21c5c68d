// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/export/war_export.h"
#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"

namespace tumult {

// The picture as one self-contained web page (UTF-8; nothing loaded from outside it), readable
// on a phone as on a desktop: the game and turn, the summary (war_summary_html.h) with links to
// the sections, the changes since the previous turn by name, the war table with the races'
// names as column headings and "W" cells coloured by state as the graph draws them (mutual
// wars marked) and, when given, who is winning each war going on, the graph as inline SVG with
// its legend also as text for a phone, each war's evidence in a <details>, each pair's history,
// and the blocs, news (the first 20 sentences shown, the others folded) and the races'
// strength (StrengthHtmlSection) when given.
std::string WarExportHtml(const WarPicture& picture, const WarLayout& layout,
                          const WarExportExtras& extras);

}  // namespace tumult
