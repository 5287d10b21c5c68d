// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_picture.h"

namespace tumult {

// The picture as a Graphviz digraph (UTF-8) for those who lay it out themselves: every race a
// node named as the table writes it, every line of the picture an edge (dir=both for two races
// firing on each other, dashed for an ended arrow) whose class names its state, a line whose
// intensity is known as wide (penwidth) as the drawings draw it; a race of inferred blocs filled
// with its bloc's colour (wedged in each bloc's colour for a race of several), its class
// "race bloc1 ..." naming its blocs, and the graph's label saying which turns they were inferred
// from.
std::string WarPictureDot(const WarPicture& picture);

}  // namespace tumult
