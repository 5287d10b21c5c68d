// SPDX-License-Identifier: GPL-3.0-or-later

#include "lib/file_mapping.h"

#include "lib/files.h"

#include <signal.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <mutex>

namespace tumult {

namespace {

// The address ranges of the live mappings, read by the SIGBUS handler. Slots are written with
// atomics in an order that never shows the handler a half-written range.
struct GuardSlot {
  std::atomic<std::uintptr_t> begin{0};  // 0 when the slot is free
  std::atomic<std::uintptr_t> end{0};
};
constexpr std::size_t kGuardSlots = 64;
std::array<GuardSlot, kGuardSlots> guard_slots;
// Read and written by the SIGBUS handler, so it must be lock-free.
std::atomic<std::uint64_t> page_losses{0};
static_assert(std::atomic<std::uint64_t>::is_always_lock_free);
std::uintptr_t page_size = 4096;
struct sigaction previous_action;

// A read past the end of a file that shrank (or of a page the disk failed to give): the rest of
// the mapping from the page that faulted is replaced by zero pages, and the read is tried again.
// Any other SIGBUS goes to whatever handled it before, as if this handler were not there: a fault
// recurs when the faulting instruction runs again, a signal sent by a process is sent once more.
void OnBusError(int, siginfo_t* info, void*) {
  const auto address = reinterpret_cast<std::uintptr_t>(info->si_addr);
  for (const GuardSlot& slot : guard_slots) {
    const std::uintptr_t begin = slot.begin.load();
    const std::uintptr_t end = slot.end.load();
    if (begin == 0 || address < begin || address >= end) continue;
    const std::uintptr_t page = address & ~(page_size - 1);
    if (::mmap(reinterpret_cast<void*>(page), end - page, PROT_READ,
               MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0) != MAP_FAILED) {
      page_losses.fetch_add(1);
      return;
    }
    break;
  }
  ::sigaction(SIGBUS, &previous_action, nullptr);
  if (info->si_code <= 0) ::raise(SIGBUS);  // held back until this handler returns
}

bool InstallGuard() {
  static const bool installed = [] {
    page_size = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    struct sigaction action {};
    action.sa_sigaction = OnBusError;
    action.sa_flags = SA_SIGINFO;
    sigemptyset(&action.sa_mask);
    return ::sigaction(SIGBUS, &action, &previous_action) == 0;
  }();
  return installed;
}

// A free slot claimed for [begin, end), or -1 when all are taken. The end is stored before the
// begin, so the handler never pairs a new begin with an old end.
int ClaimSlot(std::uintptr_t begin, std::uintptr_t end) {
  static std::mutex claiming;
  const std::lock_guard<std::mutex> lock(claiming);
  for (std::size_t i = 0; i < kGuardSlots; ++i) {
    if (guard_slots[i].begin.load() != 0) continue;
    guard_slots[i].end.store(end);
    guard_slots[i].begin.store(begin);
    return static_cast<int>(i);
  }
  return -1;
}

}  // namespace

std::shared_ptr<const FileMapping> FileMapping::Map(const std::string& path) {
  // Populated at once: the page cache's pages are entered in one call instead of a fault each.
  return MapWith(path, MAP_PRIVATE | MAP_POPULATE);
}

std::shared_ptr<const FileMapping> FileMapping::MapForOneRead(const std::string& path) {
  return MapWith(path, MAP_PRIVATE);
}

void FileMapping::EnterPages(std::size_t offset, std::size_t size) const {
  if (offset >= size_) return;
  ::madvise(const_cast<char*>(data_) + offset, std::min(size, size_ - offset), MADV_POPULATE_READ);
}

void FileMapping::DropPages(std::size_t offset, std::size_t size) const {
  if (offset >= size_) return;
  ::madvise(const_cast<char*>(data_) + offset, std::min(size, size_ - offset), MADV_DONTNEED);
}

std::shared_ptr<const FileMapping> FileMapping::MapWith(const std::string& path, int flags) {
  struct stat info;
  const int fd = OpenForReading(path, info);
  if (!S_ISREG(info.st_mode) || info.st_size <= 0 || !InstallGuard()) {
    ::close(fd);
    return nullptr;
  }
  const auto size = static_cast<std::size_t>(info.st_size);
  void* const data = ::mmap(nullptr, size, PROT_READ, flags, fd, 0);
  ::close(fd);
  if (data == MAP_FAILED) return nullptr;
  const auto begin = reinterpret_cast<std::uintptr_t>(data);
  const int slot = ClaimSlot(begin, begin + size);
  if (slot < 0) {
    ::munmap(data, size);
    return nullptr;
  }
  return std::shared_ptr<const FileMapping>(
      new FileMapping(static_cast<const char*>(data), size, slot, info));
}

bool FileMapping::PagesLost() { return PageLossCount() != 0; }

std::uint64_t FileMapping::PageLossCount() { return page_losses.load(); }

FileMapping::~FileMapping() {
  // Out of the guard first, so that no fault is taken for this range once it is unmapped.
  guard_slots[static_cast<std::size_t>(guard_slot_)].begin.store(0);
  ::munmap(const_cast<char*>(data_), size_);
}

}  // namespace tumult
