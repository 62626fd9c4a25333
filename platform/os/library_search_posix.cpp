#include "platform/os/library_search.h"

namespace platform {

// Shared libraries are found through the system's own paths (and the executable's RUNPATH,
// fixed at build time), never through the current folder: nothing to restrict.
void restrictLibrarySearch() {}

}  // namespace platform
