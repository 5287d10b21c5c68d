// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/png_encoding.h"

#include <png.h>
#include <zlib.h>

#include <csetjmp>
#include <cstring>
#include <stdexcept>
#include <vector>

namespace tumult {

namespace {

void AppendBytes(png_structp png, png_bytep data, png_size_t length) {
  static_cast<std::string*>(png_get_io_ptr(png))
      ->append(reinterpret_cast<const char*>(data), length);
}

void Flush(png_structp) {}

// libpng ends a failure with longjmp back to here; every object it could leave behind belongs
// to the caller, so no destructor is skipped and no local changes after setjmp. False on failure.
bool Encode(png_structp png, png_infop info, const std::uint8_t* pixels, int width, int height,
            int stride, std::string* bytes, png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, bytes, AppendBytes, Flush);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // One fixed filter and zlib's fastest level: adaptive filtering and the default level took
  // longer than drawing a 254-race picture.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* source = pixels + static_cast<std::ptrdiff_t>(y) * stride;
    for (int x = 0; x < width; ++x) {
      std::uint32_t word;
      std::memcpy(&word, source + 4 * x, 4);
      row[3 * x] = static_cast<png_byte>(word >> 16);
      row[3 * x + 1] = static_cast<png_byte>(word >> 8);
      row[3 * x + 2] = static_cast<png_byte>(word);
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

std::string EncodePng(const std::uint8_t* pixels, int width, int height, int stride) {
  std::string bytes;
  std::vector<png_byte> row(static_cast<std::size_t>(width) * 3);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  const bool encoded =
      info != nullptr && Encode(png, info, pixels, width, height, stride, &bytes, row.data());
  png_destroy_write_struct(&png, &info);
  if (!encoded)
    throw std::runtime_error("Unable to draw the picture: the PNG could not be encoded");
  return bytes;
}

}  // namespace tumult
