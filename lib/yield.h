#pragma once

#include <functional>

// Called by the long loops after each line, row or file so a window can handle its events.
using YieldFn = std::function<void()>;

inline const YieldFn& NoYield() {
  static const YieldFn no_op = [] {};
  return no_op;
}
