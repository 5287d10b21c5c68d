// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/jobs.h"

#include <sched.h>

#include <cstdint>
#include <thread>

#include "app/cli/command_args.h"

namespace tumult {

// Supplies the thread count for --jobs, from the process's affinity mask or from typed text.
int AffinityCores() {
  cpu_set_t cores;
  CPU_ZERO(&cores);
  if (::sched_getaffinity(0, sizeof cores, &cores) == 0) {
    const int count = CPU_COUNT(&cores);
    if (count > 0) return count;
  }
  // Reached when the mask cannot be read; hardware_concurrency may give 0 for unknown, hence the
  // 1.
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware > 0 ? static_cast<int>(hardware) : 1;
}

bool ParseJobs(const std::string& text, int& jobs) {
  std::int32_t value = 0;
  // On failure jobs keeps its old value: "0" and "1025" are both refused.
  if (!ParseDecimal(text, value) || value < 1 || value > kMaxJobs) return false;
  jobs = value;
  return true;
}

}  // namespace tumult
