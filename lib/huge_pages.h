#pragma once

#include <cstddef>
#include <new>

// The big arrays of a loaded report (its bytes, its line table) are offered to the kernel's
// transparent huge pages, so that first touching 100 MiB costs some fifty page faults instead of
// 25,600. Only advice: where the kernel has no huge pages to give, nothing changes.

// Advises the 2 MiB-aligned part of a block of 4 MiB or more; to be called before the block is
// first touched.
void AdviseHugePages(void* block, std::size_t bytes) noexcept;

// A std::vector allocator whose blocks are advised so.
template <class T>
class HugePageAllocator {
 public:
  using value_type = T;

  HugePageAllocator() = default;
  template <class U>
  HugePageAllocator(const HugePageAllocator<U>&) noexcept {}

  T* allocate(std::size_t n) {
    if (n > static_cast<std::size_t>(-1) / sizeof(T)) throw std::bad_array_new_length();
    void* block = ::operator new(n * sizeof(T));
    AdviseHugePages(block, n * sizeof(T));
    return static_cast<T*>(block);
  }
  void deallocate(T* block, std::size_t) noexcept { ::operator delete(block); }

  friend bool operator==(const HugePageAllocator&, const HugePageAllocator&) { return true; }
};
