#pragma once

#include <cstddef>

namespace platform {

// Advice to the system about the whole pages inside a block of memory, one implementation per
// system (page_advice_<system>.cpp). Pages that the block shares with its neighbours are left
// alone. Both do nothing where the system cannot do it.

// Maps in, writable, the whole pages of a fresh buffer that is about to be written all over, in
// one system call instead of one page fault per page. Faults are dear on some machines (virtual
// ones above all); a window's pixel buffers are written whole at the first paint. A buffer whose
// pages are all in memory already (memory the process used before) is left as it is.
void prefaultForWriting(void* start, std::size_t bytes);

// Lets go of the pages of a read-only block of the executable (embedded pictures) that reading
// it has mapped into the process. The bytes stay readable where they are: a later read maps its
// pages in again from the file. Reading a few bytes maps in the neighbouring pages too, so a
// scan of many small parts of a large block leaves most of it counted as memory in use.
void releaseMappedPages(const void* start, std::size_t bytes);

}  // namespace platform
