#include "platform/page_advice.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace platform {
namespace {

#if defined(__linux__)
void adviseWholePages(const void* start, std::size_t bytes, int advice) {
  const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto first = (reinterpret_cast<std::uintptr_t>(start) + page - 1) / page * page;
  const auto end = (reinterpret_cast<std::uintptr_t>(start) + bytes) / page * page;
  if (end > first) madvise(reinterpret_cast<void*>(first), end - first, advice);
}
#endif

}  // namespace

void prefaultForWriting(void* start, std::size_t bytes) {
#if defined(__linux__) && defined(MADV_POPULATE_WRITE)
  // A kernel without it (before 5.14) says EINVAL, and the pages fault in one by one as before.
  adviseWholePages(start, bytes, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)bytes;
#endif
}

void releaseMappedPages(const void* start, std::size_t bytes) {
#if defined(__linux__)
  // The block is never written, so its pages are the file's and nothing is lost.
  adviseWholePages(start, bytes, MADV_DONTNEED);
#else
  (void)start;
  (void)bytes;
#endif
}

}  // namespace platform
