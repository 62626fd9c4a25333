#pragma once

#include <string>

namespace platform {

// The full path of the running program's executable, as the system knows it; empty when the
// system cannot tell.
std::string executablePath();

}  // namespace platform
