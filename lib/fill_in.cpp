// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/fill_in.h"

#include <cstddef>

namespace tumult {

// One pass over pattern only: an inserted value is not scanned again, so a "{2}" inside it stays
// as text.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // The bound comes first, so a "{1" ending the pattern is copied as written.
    if (pattern[i] == '{' && i + 2 < pattern.size() && pattern[i + 1] >= '1' &&
        pattern[i + 1] <= '9' && pattern[i + 2] == '}') {
      const auto place = static_cast<std::size_t>(pattern[i + 1] - '1');
      if (place < values.size()) {
        text += values.begin()[place];
        // The loop's own ++i passes the third character.
        i += 2;
        continue;
      }
    }
    text += pattern[i];
  }
  return text;
}

}  // namespace tumult
