#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace platform {

// Where the next run of a site file's bytes goes in the memory it is read into.
struct SitePiece {
  std::uint32_t offset;
  std::uint32_t length;
};

// A file that comes beside the program in the web build's site folder, which the page starts
// reading while the module compiles (platform/web/page/site-files.js). Its bytes are written, as
// they arrive, to `memorySize` bytes of memory kept for the program's life, run after run as
// `pieces` place them. The first call returns that memory once the first `firstPart` bytes of the
// file have arrived; awaitEmbeddedBytes (embedded_blob.h) waits for the others. Throws
// std::runtime_error when the file cannot be read or does not fit its pieces (a file of another
// version). Web build only.
std::span<const unsigned char> siteFile(const std::string& name, std::size_t memorySize,
                                        std::span<const SitePiece> pieces, std::size_t firstPart);

}  // namespace platform
