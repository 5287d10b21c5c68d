// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

#include "core/picture/war_layout.h"

namespace tumult {

// The PNG writer as a module of its own (kPngModuleName), loaded only when a picture is written
// as PNG: Cairo and libpng, with the score of libraries they bring, then cost no other run its
// start-up (some 3 ms for a short run).
inline constexpr char kPngModuleName[] = "libtumult_png.so";

// The module's entry point: png becomes the picture drawn from its layout as the bytes of a PNG
// file (WarPicturePng). Throws std::runtime_error when Cairo or libpng fails.
extern "C" void DrawWarPicturePng(const WarLayout& layout, std::string& png);

}  // namespace tumult
