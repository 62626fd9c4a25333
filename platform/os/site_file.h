#pragma once

#include <cstddef>
#include <span>
#include <string>

namespace platform {

// A file that comes beside the program in the web build's site folder, which the page starts
// reading while the module compiles (platform/web/page/site-files.js). The first call waits until
// it has arrived; the bytes are kept for the program's life. Throws std::runtime_error when the
// file cannot be read or is not `expectedSize` bytes long (a file of another version).
// Web build only.
std::span<const unsigned char> siteFile(const std::string& name, std::size_t expectedSize);

}  // namespace platform
