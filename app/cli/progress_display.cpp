// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/cli/progress_display.h"
#include "core/messages.h"
#include "lib/fill_in.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <new>
#include <string>
#include <system_error>

namespace tumult {

namespace {

constexpr auto kQuietFor = std::chrono::seconds(1);
constexpr auto kRenewEvery = std::chrono::milliseconds(200);

std::string ProgressText(const RunProgress& progress) {
  const int found = progress.reports_found.load(std::memory_order_relaxed);
  const int total = progress.reports_total.load(std::memory_order_relaxed);
  const std::string mb =
      std::to_string(progress.bytes_scanned.load(std::memory_order_relaxed) >> 20);
  if (found > 0) {
    return "tumult1-cli: " +
           FillIn(Tr("{1} of {2} reports read, {3} MB scanned"),
                  {std::to_string(progress.reports_read.load(std::memory_order_relaxed)),
                   std::to_string(found), mb});
  }
  if (total > 0) {
    return "tumult1-cli: " +
           FillIn(Tr("{1} of {2} reports merged, {3} MB scanned"),
                  {std::to_string(progress.reports_merged.load(std::memory_order_relaxed)),
                   std::to_string(total), mb});
  }
  return "tumult1-cli: " + FillIn(Tr("{1} MB scanned"), {mb});
}

}  // namespace

ProgressDisplay::ProgressDisplay(HeadlessWorkspace& views) : views_(views) {
  if (::isatty(STDERR_FILENO) != 1) return;
  views_.SetProgress(&progress_);
  try {
    shower_ = std::thread([this] { Show(); });
  } catch (const std::system_error&) {
    // No thread to be had (no memory for one, say): the run goes on without its progress.
    views_.SetProgress(nullptr);
  } catch (const std::bad_alloc&) {
    views_.SetProgress(nullptr);
  }
}

ProgressDisplay::~ProgressDisplay() {
  // No thread means that the constructor returned early and never set the progress pointer.
  if (!shower_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    // Set under the mutex, so the change cannot fall between the other thread's test of ending_
    // and its wait, where the wake-up would be lost.
    ending_ = true;
  }
  ended_.notify_all();
  shower_.join();
  views_.SetProgress(nullptr);
}

void ProgressDisplay::Show() {
  std::unique_lock<std::mutex> lock(mutex_);
  if (ended_.wait_for(lock, kQuietFor, [this] { return ending_; })) return;
  do {
    // Carriage return, the text, the rest of the line erased. Without memory for the text the
    // display ends: an exception left on this thread would end the process, and the run itself
    // tells of the memory when it runs short too.
    try {
      std::fprintf(stderr, "\r%s\033[K", ProgressText(progress_).c_str());
    } catch (const std::bad_alloc&) {
      break;
    }
    std::fflush(stderr);
  } while (!ended_.wait_for(lock, kRenewEvery, [this] { return ending_; }));
  std::fputs("\r\033[K", stderr);
  std::fflush(stderr);
}

}  // namespace tumult
