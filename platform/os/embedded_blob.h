#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace platform {

// A block of bytes embedded in the executable at build time: cmake/EmbedBlobs.cmake writes the
// assembler for the target system's executable format, so this header is the same for all.
struct EmbeddedBlob {
  const char* key;
  const unsigned char* begin;
  const unsigned char* end;

  std::span<const std::uint8_t> bytes() const {
    return {reinterpret_cast<const std::uint8_t*>(begin), static_cast<std::size_t>(end - begin)};
  }
};

// Waits until `bytes` of a blob are all there. Blobs embedded in the executable are there from
// the start; the web build's come in a file beside the module, the rest of a picture after its
// head (site_file.h), and may still be arriving. Throws std::runtime_error when they cannot come.
void awaitEmbeddedBytes(std::span<const std::uint8_t> bytes);

// The blob named `key`, or nullptr.
inline const EmbeddedBlob* findBlob(std::span<const EmbeddedBlob> table, std::string_view key) {
  for (const EmbeddedBlob& blob : table)
    if (key == blob.key) return &blob;
  return nullptr;
}

}  // namespace platform
