// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// core/export/ owns the exports of a war table: CSV, JSON, HTML and Markdown, and the choice of
// form by the file name. It may use core/picture/, core/game/, core/log/, core/table/, core/'s
// shared files and lib/ (tests/layers_test.sh holds it).

#include <optional>
#include <string>
#include <string_view>

#include "core/export/war_export.h"
#include "core/log/fire_lines.h"
#include "core/picture/war_picture.h"

namespace tumult {

// The files a war picture can be written as, each named by its extension.
enum class WarOutput { kSvg, kPng, kDot, kCsv, kJson, kHtml, kMarkdown };

// The output that path's extension names (".svg", ".png", ".dot", ".csv", ".json", ".html",
// ".md", letter case ignored); none for any other.
std::optional<WarOutput> WarOutputOf(std::string_view path);
// True for the drawings (SVG, PNG, DOT), false for the exports (CSV, JSON, HTML, Markdown).
bool IsDrawing(WarOutput output);
// Gives picture's lines their intensities in its turn as fire records them (none when no
// report of the turn is logged), so that the drawings draw their widths.
void WeighByLog(WarPicture& picture, const GameFireLines& fire);
// The file's bytes; extras feed the JSON and HTML exports.
std::string WarOutputBytes(WarOutput output, const WarPicture& picture,
                           const WarExportExtras& extras = {});

}  // namespace tumult
