#include "platform/os/executable_path.h"

namespace platform {

// A page's program has no file of its own: the caller falls back to its own name.
std::string executablePath() {
  return {};
}

}  // namespace platform
