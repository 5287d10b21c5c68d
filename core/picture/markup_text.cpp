// SPDX-License-Identifier: GPL-3.0-or-later

#include "core/picture/markup_text.h"

#include <charconv>
#include <cmath>

namespace tumult {

std::string EscapeMarkup(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  for (const char c : utf8) {
    switch (c) {
      case '&':
        out += "&amp;";
        break;
      case '<':
        out += "&lt;";
        break;
      case '>':
        out += "&gt;";
        break;
      case '"':
        out += "&quot;";
        break;
      case '\'':
        out += "&#39;";
        break;
      default:
        // Compared as unsigned: where char is signed, the bytes of a multi-byte UTF-8 character
        // are negative and would each be taken for a control character.
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\n' && c != '\r') {
          out += "\xEF\xBF\xBD";
        } else {
          out += c;
        }
    }
  }
  return out;
}

std::string PixelText(double value) {
  // to_chars ignores the locale, so a decimal comma never sneaks into a coordinate.
  const double rounded = std::round(value * 10) / 10;
  char buffer[32];
  // A whole result drops its decimal: 12.04 gives "12", 12.06 gives "12.1". The test against 0
  // also catches negative zero, so -0.04 gives "0" and not "-0".
  const auto result =
      std::to_chars(buffer, buffer + sizeof buffer, rounded == 0 ? 0.0 : rounded,
                    std::chars_format::fixed, rounded == std::floor(rounded) ? 0 : 1);
  return std::string(buffer, result.ptr);
}

}  // namespace tumult
