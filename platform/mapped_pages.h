#pragma once

#include <cstddef>

namespace platform {

// Lets go of the pages of a read-only block of the executable (embedded pictures) that reading
// it has mapped into the process. The bytes stay readable where they are: a later read maps its
// pages in again from the file. Reading a few bytes maps in the neighbouring pages too, so a
// scan of many small parts of a large block leaves most of it counted as memory in use.
// Only whole pages inside the block are let go. Does nothing where the system cannot do it.
void releaseMappedPages(const void* start, std::size_t bytes);

}  // namespace platform
