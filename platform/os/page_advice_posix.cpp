#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>

#include "platform/os/page_advice.h"
#include "platform/os/whole_pages.h"

namespace platform {
namespace {

std::size_t pageSize() {
  return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

void adviseWholePages(const void* start, std::size_t bytes, int advice) {
  const WholePages pages = wholePagesInside(start, bytes, pageSize());
  if (pages.bytes > 0) madvise(pages.start, pages.bytes, advice);
}

#if defined(MADV_POPULATE_WRITE)
// Whether every one of the pages is in memory already, asked a fixed number of pages at a time
// so that asking needs no memory.
bool allResident(const WholePages& pages, std::size_t size) {
  constexpr std::size_t kPagesAtATime = 512;
  unsigned char resident[kPagesAtATime];
  auto* at = static_cast<unsigned char*>(pages.start);
  for (std::size_t left = pages.bytes / size; left > 0;) {
    const std::size_t count = std::min(left, kPagesAtATime);
    if (mincore(at, count * size, resident) != 0) return false;
    if (!std::all_of(resident, resident + count, [](unsigned char r) { return (r & 1) != 0; }))
      return false;
    at += count * size;
    left -= count;
  }
  return true;
}
#endif

}  // namespace

void prefaultForWriting(void* start, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  // Memory the process used before and still holds needs nothing: populating it would walk
  // every page for nothing. A kernel without MADV_POPULATE_WRITE (before 5.14) says EINVAL,
  // and the pages fault in one by one as before.
  const WholePages pages = wholePagesInside(start, bytes, pageSize());
  if (pages.bytes > 0 && !allResident(pages, pageSize()))
    madvise(pages.start, pages.bytes, MADV_POPULATE_WRITE);
#else
  (void)start;
  (void)bytes;
#endif
}

void releaseMappedPages(const void* start, std::size_t bytes) {
  // The block is never written, so its pages are the file's and nothing is lost.
  adviseWholePages(start, bytes, MADV_DONTNEED);
}

}  // namespace platform
