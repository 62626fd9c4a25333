#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// The whole pages inside a block of memory: the pages it shares with its neighbours are left
// out. Empty (size 0) when the block holds no whole page.
struct WholePages {
  void* start = nullptr;
  std::size_t bytes = 0;
};

inline WholePages wholePagesInside(const void* start, std::size_t bytes, std::size_t pageSize) {
  const auto begin = reinterpret_cast<std::uintptr_t>(start);
  const std::uintptr_t first = (begin + pageSize - 1) / pageSize * pageSize;
  const std::uintptr_t end = (begin + bytes) / pageSize * pageSize;
  if (end <= first) return {};
  return {reinterpret_cast<void*>(first), end - first};
}

}  // namespace platform
