// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace tumult {

// What a caller of an import may ask of it beyond the defaults: to be told after each group how
// many groups are done of how many in all, and to stop between groups (what was saved before
// stays). An empty function is not called.
struct ImportControl {
  std::function<void(int done, int total)> progress;
  std::function<bool()> cancelled;  // asked before each group after the first
};

}  // namespace tumult
