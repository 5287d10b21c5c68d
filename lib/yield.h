// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

namespace tumult {

// Called by the long loops after each line, row or file so a window can handle its events.
using YieldFn = std::function<void()>;

inline const YieldFn& NoYield() {
  static const YieldFn no_op = [] {};
  return no_op;
}

}  // namespace tumult
