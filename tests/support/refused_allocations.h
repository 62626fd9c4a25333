#pragma once

#include <cstddef>

// While an object of this class lives, every allocation through operator new of at least
// `minimumBytes` bytes fails with std::bad_alloc, as when memory runs out for the big blocks of
// pixels first. Only test programs linked with refused_allocations.cpp, which replaces the
// global operator new and delete, have it.
class RefusedAllocations {
 public:
  explicit RefusedAllocations(std::size_t minimumBytes);
  ~RefusedAllocations();
  RefusedAllocations(const RefusedAllocations&) = delete;
  RefusedAllocations& operator=(const RefusedAllocations&) = delete;

  // How many allocations were refused since this object was made.
  int refused() const;
};
