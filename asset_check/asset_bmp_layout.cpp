#include "asset_check/asset_bmp_layout.h"

#include <cstdlib>

namespace asset_check {
namespace {

constexpr std::size_t kHeadersSize = 54;

std::uint32_t u32(std::span<const std::uint8_t> b, std::size_t at) {
  return std::uint32_t{b[at]} | (std::uint32_t{b[at + 1]} << 8) | (std::uint32_t{b[at + 2]} << 16) |
         (std::uint32_t{b[at + 3]} << 24);
}

std::uint16_t u16(std::span<const std::uint8_t> b, std::size_t at) {
  return static_cast<std::uint16_t>(b[at] | (b[at + 1] << 8));
}

void readEightBitFacts(std::span<const std::uint8_t> file, BmpLayout& layout) {
  const std::size_t table = kHeadersSize;
  const std::size_t rows = table + 4 * layout.tableEntries;
  if (layout.tableEntries > 255 && table + 4 * 256 <= file.size())
    layout.tableEntry255 = u32(file, table + 4 * 255) & 0xFFFFFF;
  if (rows < file.size()) layout.firstPixelIndex = file[rows];
}

}  // namespace

std::optional<BmpLayout> readBmpLayout(std::span<const std::uint8_t> file) {
  if (file.size() < kHeadersSize) return std::nullopt;
  BmpLayout layout;
  layout.type = {static_cast<char>(file[0]), static_cast<char>(file[1])};
  layout.infoHeaderSize = u32(file, 14);
  layout.width = static_cast<std::int32_t>(u32(file, 18));
  layout.height = static_cast<std::int32_t>(u32(file, 22));
  layout.planes = u16(file, 26);
  layout.bitsPerPixel = u16(file, 28);
  layout.compression = u32(file, 30);
  const std::uint32_t colorsUsed = u32(file, 46);
  const bool indexed = layout.bitsPerPixel <= 8;
  layout.tableEntries = colorsUsed != 0 ? colorsUsed : indexed ? (1u << layout.bitsPerPixel) : 0;
  const auto columns = static_cast<std::uint64_t>(std::llabs(layout.width));
  const auto rows = static_cast<std::uint64_t>(std::llabs(layout.height));
  layout.rowBytesNeeded = ((columns * layout.bitsPerPixel + 31) / 32) * 4 * rows;
  const std::uint64_t before = kHeadersSize + 4 * layout.tableEntries;
  layout.rowBytesPresent = file.size() > before ? file.size() - before : 0;
  if (layout.bitsPerPixel == 8) readEightBitFacts(file, layout);
  return layout;
}

}  // namespace asset_check
