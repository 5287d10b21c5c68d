// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/worker_thread.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <new>
#include <stdexcept>

using namespace tumult;

namespace {

// Checks how a failure travels from a worker's thread to its owner. What the work throws comes out
// of Join on the calling thread, while a worker destroyed unjoined waits and drops it. Work
// reports back through locals captured by reference, read only after the join or the destructor
// has waited. The last case runs in a child process, since its memory limit binds the whole
// process.
TEST(WorkerThreadTest, JoinThrowsWhatTheWorkThrew) {
  WorkerThread worker;
  ASSERT_TRUE(worker.Start([] { throw std::bad_alloc(); }));
  EXPECT_THROW(worker.Join(), std::bad_alloc) << "no memory on the thread";
  EXPECT_NO_THROW(worker.Join()) << "thrown once";
  ASSERT_TRUE(worker.Start([] { throw std::runtime_error("disk"); })) << "started again";
  EXPECT_THROW(worker.Join(), std::runtime_error);
}

TEST(WorkerThreadTest, JoinWaitsForTheWork) {
  int done = 0;
  WorkerThread worker;
  ASSERT_TRUE(worker.Start([&] { done = 7; }));
  worker.Join();
  EXPECT_EQ(done, 7);
}

TEST(WorkerThreadTest, DestroyedUnjoinedItWaitsAndDropsTheError) {
  int done = 0;
  {
    WorkerThread worker;
    worker.Start([&] {
      done = 1;
      throw std::bad_alloc();
    });
  }
  EXPECT_EQ(done, 1);
}

// The address space in use, in bytes.
long AddressSpaceInUse() {
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  return pages * ::sysconf(_SC_PAGESIZE);
}

// Starts a work with too little room left for a thread's stack: 0 when Start said so and the
// work did not run.
[[noreturn]] void StartWithoutRoomForAThread() {
  // Leaves 1 MiB beyond what is already mapped; a usual default stack of 8 MiB cannot be mapped in
  // that.
  const auto limit = static_cast<rlim_t>(AddressSpaceInUse()) + (rlim_t{1} << 20);
  const rlimit room{limit, limit};
  ::setrlimit(RLIMIT_AS, &room);
  bool ran = false;
  WorkerThread worker;
  const bool started = worker.Start([&] { ran = true; });
  worker.Join();
  std::_Exit(!started && !ran ? 0 : 1);
}

TEST(WorkerThreadDeathTest, StartSaysSoWhenNoThreadCanBeHad) {
  // This style runs the test binary afresh for the child, so the lowered hard limit never touches
  // the other tests.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(StartWithoutRoomForAThread(), testing::ExitedWithCode(0), "");
}

}  // namespace
