/*
 * Reads BMP header fields at their fixed offsets without judging them, then derives the colour
 * table's length and the pixel bytes needed and present. One length check at the start covers all
 * the header reads; reads past the headers are each checked against the file size.
 */
#include "asset_check/asset_bmp_layout.h"

#include <cstdlib>

#include "pictures/bmp_header.h"
#include "pictures/little_endian.h"

namespace asset_check {
namespace {

using pictures::littleEndian16;
using pictures::littleEndian32;

constexpr std::size_t kHeadersSize = 54;

void readEightBitFacts(std::span<const std::uint8_t> file, BmpLayout& layout) {
  const std::size_t table = kHeadersSize;
  // Table entries take four bytes each, so 256 of them put the rows at 54 + 1024 = 1078.
  const std::size_t rows = table + 4 * layout.tableEntries;
  // Entries are stored blue, green, red and a spare byte; the mask drops the spare one and leaves
  // 0x00RRGGBB.
  if (layout.tableEntries > 255 && table + 4 * 256 <= file.size())
    layout.tableEntry255 = littleEndian32(file, table + 4 * 255) & 0xFFFFFF;
  if (rows < file.size()) layout.firstPixelIndex = file[rows];
}

}  // namespace

std::optional<BmpLayout> readBmpLayout(std::span<const std::uint8_t> file) {
  if (file.size() < kHeadersSize) return std::nullopt;
  BmpLayout layout;
  layout.type = {static_cast<char>(file[0]), static_cast<char>(file[1])};
  layout.infoHeaderSize = littleEndian32(file, 14);
  layout.width = static_cast<std::int32_t>(littleEndian32(file, 18));
  layout.height = static_cast<std::int32_t>(littleEndian32(file, 22));
  layout.planes = littleEndian16(file, 26);
  layout.bitsPerPixel = littleEndian16(file, 28);
  layout.compression = littleEndian32(file, 30);
  const std::uint32_t colorsUsed = littleEndian32(file, 46);
  const bool indexed = layout.bitsPerPixel <= 8;
  // A count of 0 means a full table for indexed depths: 1 << 8 = 256 entries at 8 bits, none above
  // that.
  layout.tableEntries = colorsUsed != 0 ? colorsUsed : indexed ? (1u << layout.bitsPerPixel) : 0;
  const auto columns = static_cast<std::uint64_t>(std::llabs(layout.width));
  const auto rows = static_cast<std::uint64_t>(std::llabs(layout.height));
  layout.rowBytesNeeded = pictures::bmpRowStride(columns, layout.bitsPerPixel) * rows;
  const std::uint64_t before = kHeadersSize + 4 * layout.tableEntries;
  // The sizes are unsigned, so subtracting without this test would wrap to a huge count for a
  // short file.
  layout.rowBytesPresent = file.size() > before ? file.size() - before : 0;
  if (layout.bitsPerPixel == 8) readEightBitFacts(file, layout);
  return layout;
}

}  // namespace asset_check
