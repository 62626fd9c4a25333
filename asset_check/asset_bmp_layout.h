#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace asset_check {

// The header fields of a BMP file with the 40-byte information header, read as they stand.
struct BmpLayout {
  std::string type;
  std::uint32_t infoHeaderSize = 0;
  std::int32_t width = 0;
  std::int32_t height = 0;  // negative for rows stored top-down
  std::uint16_t planes = 0;
  std::uint16_t bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint64_t tableEntries = 0;               // colour table entries before the rows
  std::optional<std::uint8_t> firstPixelIndex;  // at 8 bits: the first stored pixel's index
  std::optional<std::uint32_t> tableEntry255;   // at 8 bits: entry 255 as 0x00RRGGBB
  std::uint64_t rowBytesNeeded = 0;             // padded rows times the number of rows
  std::uint64_t rowBytesPresent = 0;            // bytes after the colour table
};

// Reads the headers, or nothing when the file is shorter than the 54 bytes they take.
std::optional<BmpLayout> readBmpLayout(std::span<const std::uint8_t> file);

}  // namespace asset_check
