// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/picture/strength_chart.h"

#include <cstdint>

class QPainter;

namespace tumult {

// Draws a strength chart with Qt's painter as its SVG writer draws it: the axes and ticks, each
// race's runs as polylines (a run of one turn as a dot), a cross where a race died, the legend.
void PaintStrengthChart(QPainter& painter, const StrengthChart& chart);

// Draws line over a chart PaintStrengthChart drew, brought forward: wider, in its colour (the
// highlight colour on a chart of grey lines); the lines of its enemies in turn (enemies) over
// the others, in the enemy colour on a grey chart, their points of that turn ringed; and a
// guide down turn. Gives how many lines it drew.
int PaintStrengthHighlight(QPainter& painter, const StrengthChart& chart, int line,
                           std::int32_t turn, const std::vector<int>& enemies);

}  // namespace tumult
