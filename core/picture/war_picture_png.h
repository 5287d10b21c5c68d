// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_layout.h"

namespace tumult {

// The picture drawn from its layout as the bytes of a PNG file, by Cairo on an image in memory
// (no display needed), names in DejaVu Sans; bands of its rows are drawn on threads of their own,
// the pixels as one drawing would make them. Throws std::runtime_error when Cairo fails (out of
// memory) or its module cannot be loaded.
std::string WarPicturePng(const WarLayout& layout);

}  // namespace tumult
