// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_layout.h"

namespace tumult {

// The graph's legend as the web page's own text (UTF-8), item by item as layout's legend, each
// sample in the colour the picture draws: text that stays readable on a phone, where the
// picture is shrunk to the screen's width.
std::string GraphLegendHtml(const WarLayout& layout);

}  // namespace tumult
