// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace tumult {

// Works out work(i) for every i below count on up to workers threads, never more than workers
// results ahead of the one handed on, and hands each result to take(i, result) on the calling
// thread in order of i; with no thread to be had, the calling thread works alone. work must not
// throw; what take throws stops the workers and goes on to the caller.
template <typename Result, typename Work, typename Take>
void InOrderOnWorkers(std::size_t count, int workers, Work work, Take take) {
  std::mutex mutex;
  std::condition_variable changed;
  std::vector<std::optional<Result>> results(count);
  std::size_t next = 0, taken = 0;
  bool stopping = false;
  const auto window = static_cast<std::size_t>(std::max(workers, 1));
  auto run = [&] {
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return stopping || next >= count || next < taken + window; });
      if (stopping || next >= count) return;
      const std::size_t i = next++;
      lock.unlock();
      Result result = work(i);
      lock.lock();
      results[i] = std::move(result);
      changed.notify_all();
    }
  };
  std::vector<std::thread> threads;
  try {
    for (int t = 0; t < workers && static_cast<std::size_t>(t) < count; ++t)
      threads.emplace_back(run);
  } catch (const std::system_error&) {
    // The threads started will do.
  }
  struct Joiner {
    std::mutex& mutex;
    std::condition_variable& changed;
    bool& stopping;
    std::vector<std::thread>& threads;
    ~Joiner() {
      {
        const std::lock_guard<std::mutex> lock(mutex);
        stopping = true;
      }
      changed.notify_all();
      for (std::thread& thread : threads) thread.join();
    }
  } joiner{mutex, changed, stopping, threads};
  for (std::size_t i = 0; i < count; ++i) {
    std::optional<Result> result;
    if (threads.empty()) {
      result = work(i);
    } else {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return results[i].has_value(); });
      result = std::move(results[i]);
      results[i].reset();
      taken = i + 1;
      changed.notify_all();
    }
    take(i, *result);
  }
}

}  // namespace tumult
