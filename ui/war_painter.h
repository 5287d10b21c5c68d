// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "core/picture/war_layout.h"

#include <QColor>
#include <QRectF>

#include <atomic>

class QPainter;

namespace tumult {

// Draws the part of a war layout inside area (layout pixels) with Qt's painter, line for line as
// the SVG and PNG writers draw it, so the window shows the same picture as the files. What lies
// wholly outside area is passed over, so a small area of a large picture draws quickly. Safe on
// any thread for a painter on a QImage; gives up between shapes once *stop (when given) is true.
void PaintWarLayout(QPainter& painter, const WarLayout& layout, const QRectF& area,
                    const std::atomic<bool>* stop = nullptr);

// Draws the lines of layout that start or end at race once more, wider and in colour, and the
// race's disc ringed, over a picture PaintWarLayout drew. Gives how many lines it drew.
int PaintRaceHighlight(QPainter& painter, const WarLayout& layout, const WarPicture& picture,
                       int race);

// "#rrggbb" as a colour; black for anything else.
QColor LayoutColour(const std::string& hex);

}  // namespace tumult
