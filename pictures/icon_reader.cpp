/*
 * Decodes the first image listed in an icon file into one 32-bit value per pixel. Sizes and
 * offsets come from the bytes and are checked before the pixel loop, and data that fails a check
 * gives an empty image instead of an exception. Header, colour table, colour rows and mask rows
 * are taken to follow one another directly, so each part's position is the sum of the sizes before
 * it.
 */
#include "pictures/icon_reader.h"

#include <cstddef>

#include "pictures/bmp_header.h"
#include "pictures/little_endian.h"

namespace pictures {

platform::IconImage readIcon(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < 6 + 16 || littleEndian16(bytes, 2) != 1 || littleEndian16(bytes, 4) == 0)
    return {};
  const std::size_t offset = littleEndian32(bytes, 6 + 12);
  // The offset is compared first, so the subtraction cannot wrap below zero.
  if (offset > bytes.size() || bytes.size() - offset < 40) return {};
  const auto dib = bytes.subspan(offset);
  const std::size_t headerSize = littleEndian32(dib, 0);
  const int width = static_cast<int>(littleEndian32(dib, 4));
  const int height = static_cast<int>(littleEndian32(dib, 8)) / 2;  // colour rows, then mask rows
  const int bits = static_cast<int>(littleEndian16(dib, 14));
  if (width <= 0 || width > 256 || height <= 0 || height > 256 || headerSize < 40 ||
      (bits != 1 && bits != 4 && bits != 8))
    return {};
  const std::size_t colours = std::size_t{1} << bits;
  const auto colourStride = static_cast<std::size_t>(bmpRowStride(width, bits));
  const auto maskStride = static_cast<std::size_t>(bmpRowStride(width, 1));
  const std::size_t paletteAt = headerSize;
  const std::size_t pixelsAt = paletteAt + colours * 4;
  const std::size_t maskAt = pixelsAt + colourStride * height;
  // Tested once for the whole image; the loops below index without further checks.
  if (dib.size() < maskAt + maskStride * height) return {};

  platform::IconImage icon{width, height, std::vector<std::uint32_t>(std::size_t(width) * height)};
  for (int y = 0; y < height; ++y) {
    const std::size_t sourceRow = static_cast<std::size_t>(height - 1 - y);  // bottom-up
    for (int x = 0; x < width; ++x) {
      const std::size_t bit = static_cast<std::size_t>(x) * bits;
      const std::uint8_t byte = dib[pixelsAt + sourceRow * colourStride + bit / 8];
      // With 1 bit per pixel, x = 10 is in byte 1 and needs a shift of 8 - 1 - 2 = 5.
      const unsigned index = (byte >> (8 - bits - bit % 8)) & ((1u << bits) - 1);
      const std::uint32_t bgr = littleEndian32(dib, paletteAt + index * 4) & 0xFFFFFF;
      const std::uint8_t maskByte = dib[maskAt + sourceRow * maskStride + x / 8];
      const bool see = (maskByte >> (7 - x % 8)) & 1;
      const std::uint32_t rgb = ((bgr & 0xFF) << 16) | (bgr & 0xFF00) | ((bgr >> 16) & 0xFF);
      // A set mask bit wins over the colour: the pixel becomes 0, alpha included, while the others
      // get alpha 255.
      icon.argb[static_cast<std::size_t>(y) * width + x] = see ? 0 : (0xFF000000u | rgb);
    }
  }
  return icon;
}

}  // namespace pictures
