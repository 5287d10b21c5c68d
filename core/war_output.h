#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/war_export.h"
#include "core/war_picture.h"

// The files a war picture can be written as, each named by its extension.
enum class WarOutput { kSvg, kPng, kDot, kCsv, kJson, kHtml };

// The output that path's extension names (".svg", ".png", ".dot", ".csv", ".json", ".html",
// letter case ignored); none for any other.
std::optional<WarOutput> WarOutputOf(std::string_view path);
// True for the drawings (SVG, PNG, DOT), false for the exports (CSV, JSON, HTML).
bool IsDrawing(WarOutput output);
// The file's bytes; extras feed the JSON and HTML exports.
std::string WarOutputBytes(WarOutput output, const WarPicture& picture,
                           const WarExportExtras& extras = {});
