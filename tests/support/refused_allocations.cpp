/*
 * Replaces the global operator new and delete so that a test can make large allocations fail.
 * While a RefusedAllocations lives, requests of its minimum size or more are refused and counted.
 * Limit and count are shared by the whole process, so two objects must not overlap: the second
 * clears the count, and the end of either lifts the limit.
 */
#include "tests/support/refused_allocations.h"

#include <atomic>
#include <cstdlib>
#include <limits>
#include <new>

namespace {

// The largest size_t stands for no limit. It is set at compile time, so allocations during static
// initialisation already find it.
std::atomic<std::size_t> refuseFrom{std::numeric_limits<std::size_t>::max()};
std::atomic<int> refusedCount{0};

void* allocate(std::size_t bytes) {
  if (bytes >= refuseFrom.load(std::memory_order_relaxed)) {
    refusedCount.fetch_add(1, std::memory_order_relaxed);
    throw std::bad_alloc();
  }
  // malloc may answer null for 0 bytes, which would look like a failure, so one byte is asked for.
  if (void* p = std::malloc(bytes == 0 ? 1 : bytes)) return p;
  throw std::bad_alloc();
}

// An exception leaving a noexcept function would end the program, so it becomes null here.
void* allocateOrNull(std::size_t bytes) noexcept {
  try {
    return allocate(bytes);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

RefusedAllocations::RefusedAllocations(std::size_t minimumBytes) {
  // Cleared before the limit is set, so that no refusal under the new limit is lost.
  refusedCount = 0;
  refuseFrom = minimumBytes;
}

RefusedAllocations::~RefusedAllocations() {
  refuseFrom = std::numeric_limits<std::size_t>::max();
}

int RefusedAllocations::refused() const {
  return refusedCount;
}

// Every form that allocates or frees through malloc, so that the sanitizers see matching pairs.
void* operator new(std::size_t bytes) {
  return allocate(bytes);
}
void* operator new[](std::size_t bytes) {
  return allocate(bytes);
}
void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
  return allocateOrNull(bytes);
}
void* operator new[](std::size_t bytes, const std::nothrow_t&) noexcept {
  return allocateOrNull(bytes);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete(void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
void operator delete[](void* p, const std::nothrow_t&) noexcept {
  std::free(p);
}
