// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/strength_chart.h"

namespace tumult {

// The chart as SVG (UTF-8) drawn from its layout, as the window paints it: the axes with their
// ticks, each race's line an element class="race" data-race="<name>" holding a polyline per
// run of turns (a dot for a run of one), its points' values in <title>s, and a cross where it
// died (class="died"). standalone adds the XML declaration a file needs and a page inside which
// the SVG stands does not. No script: what it shows needs none.
std::string StrengthChartSvg(const StrengthChart& chart, bool standalone = true);

}  // namespace tumult
