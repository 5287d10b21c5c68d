// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <string>

namespace tumult {

// The bytes of a PNG file of an RGB picture of width x height pixels held as 32-bit words
// 0x00RRGGBB, row by row, stride bytes from one row to the next (Cairo's RGB24 layout).
// Compressed for speed rather than size: a picture of a few lines on white shrinks well anyway.
// Throws std::runtime_error when libpng fails (out of memory).
std::string EncodePng(const std::uint8_t* pixels, int width, int height, int stride);

}  // namespace tumult
