#pragma once

#include <cstddef>

namespace platform {

// Maps in, writable, the whole pages of a fresh buffer that is about to be written all over, in
// one system call instead of one page fault per page. Faults are dear on some machines (virtual
// ones above all); a window's pixel buffers are written whole at the first paint. Does nothing
// where the system cannot do it.
void prefaultForWriting(void* start, std::size_t bytes);

}  // namespace platform
