#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

namespace platform {

// Where the next run of a site file's bytes goes in the memory it is read into.
struct SitePiece {
  std::uint32_t offset;
  std::uint32_t length;
};

// A file that comes beside the program in the web build's site folder, and where its runs go.
struct SiteFile {
  const char* name;
  std::span<const SitePiece> pieces;
};

// Reads files of the site into `memorySize` bytes of memory kept for the program's life, each run
// of a file to its place as `pieces` say, as they arrive. The page starts reading the first file
// while the module compiles (web/site-files.js); the first call returns the memory
// once that file is whole. The page reads the others once it is next idle, or at once when
// awaitEmbeddedBytes (embedded_blob.h) waits for their bytes. Throws std::runtime_error when the
// first file cannot be read or does not fit its pieces (a file of another version). Web build
// only.
std::span<const unsigned char> siteFiles(std::size_t memorySize, std::span<const SiteFile> files);

}  // namespace platform
