// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_layout.h"
#include "core/picture/war_picture.h"

namespace tumult {

// The picture as SVG (UTF-8) drawn from its layout. Every race is an element class="race"
// data-race="<name as the table writes it>", every line an element class="war" with
// data-shooter, data-target, data-state ("new", "ongoing", "ended") and data-mutual ("true",
// "false"), so that scripts can read the picture; a race of inferred blocs carries data-blocs,
// their numbers (from 1, as the legend lists them) separated by blanks. Nothing else has those
// two classes: a race's segments are class="segment", the title of the races listed beside the
// circle class="list-title", and the legend is one element class="legend". standalone adds the XML
// declaration a file needs and a page inside which the SVG stands does not.
std::string WarPictureSvg(const WarPicture& picture, const WarLayout& layout,
                          bool standalone = true);

}  // namespace tumult
