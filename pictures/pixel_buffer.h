#pragma once

#include <memory>
#include <new>
#include <utility>
#include <vector>

#include "platform/color.h"

namespace pictures {

// An allocator whose value-less construction leaves the element unset, so that growing a vector
// of pixels that are written next does not first write every pixel once more.
template <class T>
struct LeaveUnsetAllocator : std::allocator<T> {
  using value_type = T;
  template <class U>
  struct rebind {
    using other = LeaveUnsetAllocator<U>;
  };

  LeaveUnsetAllocator() = default;
  template <class U>
  LeaveUnsetAllocator(const LeaveUnsetAllocator<U>&) noexcept {}

  template <class U>
  void construct(U* p) noexcept {
    ::new (static_cast<void*>(p)) U;
  }
  template <class U, class... Args>
  void construct(U* p, Args&&... args) {
    ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
  }
};

// Pixels as 0x00RRGGBB; resize() leaves new pixels unset, assign() and the like set them.
using PixelBuffer = std::vector<platform::Color, LeaveUnsetAllocator<platform::Color>>;

}  // namespace pictures
