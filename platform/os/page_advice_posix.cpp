#include <sys/mman.h>
#include <unistd.h>

#include "platform/os/page_advice.h"
#include "platform/os/whole_pages.h"

namespace platform {
namespace {

void adviseWholePages(const void* start, std::size_t bytes, int advice) {
  const WholePages pages =
      wholePagesInside(start, bytes, static_cast<std::size_t>(sysconf(_SC_PAGESIZE)));
  if (pages.bytes > 0) madvise(pages.start, pages.bytes, advice);
}

}  // namespace

void prefaultForWriting(void* start, std::size_t bytes) {
#if defined(MADV_POPULATE_WRITE)
  // A kernel without it (before 5.14) says EINVAL, and the pages fault in one by one as before.
  adviseWholePages(start, bytes, MADV_POPULATE_WRITE);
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
