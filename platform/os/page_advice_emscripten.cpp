#include "platform/os/page_advice.h"

namespace platform {

// A WebAssembly module's memory is one block that only grows: it has no pages to map in ahead
// or to give back.
void prefaultForWriting(void*, std::size_t) {}
void releaseMappedPages(const void*, std::size_t) {}

}  // namespace platform
