// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace tumult {

// The most threads --jobs may ask for.
inline constexpr int kMaxJobs = 1024;

// The cores this process may run on (its CPU affinity), at least 1: the default of --jobs.
int AffinityCores();
// The value of --jobs: true with jobs set when text is a whole number from 1 to kMaxJobs.
bool ParseJobs(const std::string& text, int& jobs);

}  // namespace tumult
