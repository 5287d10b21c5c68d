// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace tumult {

// std::allocator but that an element made without arguments is default-initialised, not
// value-initialised: resizing a vector of trivial elements leaves them unwritten, so that the
// pages of a large table are first touched by whoever fills them in.
template <typename T>
class DefaultInitAllocator : public std::allocator<T> {
 public:
  DefaultInitAllocator() noexcept = default;
  template <typename U>
  DefaultInitAllocator(const DefaultInitAllocator<U>&) noexcept {}

  template <typename U>
  void construct(U* place) noexcept(std::is_nothrow_default_constructible_v<U>) {
    ::new (static_cast<void*>(place)) U;
  }
  template <typename U, typename... Args>
  void construct(U* place, Args&&... args) {
    std::allocator_traits<std::allocator<T>>::construct(static_cast<std::allocator<T>&>(*this),
                                                        place, std::forward<Args>(args)...);
  }
};

}  // namespace tumult
