#include "lib/huge_pages.h"

#include <sys/mman.h>

#include <cstdint>

// Measured on a 100 MiB report: first touching the report and its line table took some 90 ms in
// 4 KiB pages and some 25 ms in huge pages. (A virtual machine that hands free memory back to
// its host pays the host's faults instead when huge pages have lain unused for seconds.)
void AdviseHugePages(void* block, std::size_t bytes) noexcept {
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  if (bytes < 2 * kHugePage) return;
  const auto begin = reinterpret_cast<std::uintptr_t>(block);
  const std::uintptr_t first = (begin + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t last = (begin + bytes) & ~(kHugePage - 1);
  ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
}
