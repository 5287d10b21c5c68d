// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>
#include <functional>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace tumult {

// One piece of work on a thread of its own, whose failure reaches the thread that waits for it:
// what the work throws is kept and rethrown by Join, where an exception left on the thread would
// end the process.
class WorkerThread {
 public:
  WorkerThread() = default;
  // Waits for a work started; what it threw is dropped.
  ~WorkerThread() {
    if (thread_.joinable()) thread_.join();
  }
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  // Starts work on a thread, when none runs yet; false when no thread can be had (none left, or
  // no memory for one): then nothing runs, and the caller does the work itself.
  bool Start(std::function<void()> work) {
    if (thread_.joinable()) return false;
    work_ = std::move(work);
    try {
      thread_ = std::thread([this] { RunCaught(); });
      return true;
    } catch (const std::system_error&) {
    } catch (const std::bad_alloc&) {
    }
    work_ = nullptr;
    return false;
  }
  // Waits for the work started, if any, and rethrows what it threw.
  void Join() {
    if (!thread_.joinable()) return;
    thread_.join();
    work_ = nullptr;
    if (error_) std::rethrow_exception(std::exchange(error_, nullptr));
  }

 private:
  void RunCaught() {
    try {
      work_();
    } catch (...) {
      error_ = std::current_exception();
    }
  }

  std::function<void()> work_;
  std::exception_ptr error_;
  std::thread thread_;
};

}  // namespace tumult
