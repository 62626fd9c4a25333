#include <windows.h>

#include "platform/os/page_advice.h"
#include "platform/os/whole_pages.h"

namespace platform {
namespace {

WholePages wholePages(const void* start, std::size_t bytes) {
  SYSTEM_INFO system;
  GetSystemInfo(&system);
  return wholePagesInside(start, bytes, system.dwPageSize);
}

}  // namespace

// Windows has no call that maps in pages writable; they fault in one by one as they are written.
void prefaultForWriting(void* start, std::size_t bytes) {
  (void)start;
  (void)bytes;
}

// The block is never written, so its pages are the executable's: taking them out of the
// process's working set loses nothing, and a later read maps them in again.
void releaseMappedPages(const void* start, std::size_t bytes) {
  const WholePages pages = wholePages(start, bytes);
  if (pages.bytes > 0) VirtualUnlock(pages.start, pages.bytes);
}

}  // namespace platform
