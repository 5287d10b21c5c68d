// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "core/workspace/headless_workspace.h"
#include "core/workspace/run_progress.h"

namespace tumult {

// How far a long table or merge run is, on one line of stderr: only when stderr is a terminal,
// from a second into the run, renewed five times a second, and wiped when the display ends, so
// that the run's own messages follow as they would without it. Nothing at all otherwise.
class ProgressDisplay {
 public:
  // Points views at the display's counts while it lives.
  explicit ProgressDisplay(HeadlessWorkspace& views);
  ~ProgressDisplay();
  ProgressDisplay(const ProgressDisplay&) = delete;
  ProgressDisplay& operator=(const ProgressDisplay&) = delete;

 private:
  void Show();

  HeadlessWorkspace& views_;
  RunProgress progress_;
  std::mutex mutex_;
  std::condition_variable ended_;
  bool ending_ = false;
  std::thread shower_;
};

}  // namespace tumult
