// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <new>
#include <system_error>
#include <thread>
#include <vector>

namespace tumult {

// Calls work(part) for every part below count, each on a thread of its own but part 0, which
// this thread does, as it does the parts left once no more threads are to be had; returns when
// all are done. work must not throw.
template <typename Work>
void InParts(std::size_t count, const Work& work) {
  std::vector<std::jthread> threads;
  threads.reserve(count > 0 ? count - 1 : 0);
  std::size_t part = 1;
  try {
    for (; part < count; ++part) threads.emplace_back(work, part);
  } catch (const std::system_error&) {
    // No more threads to be had.
  } catch (const std::bad_alloc&) {
    // No memory for another thread: the same.
  }
  if (count > 0) work(0);
  for (; part < count; ++part) work(part);
}

}  // namespace tumult
