#pragma once

#include <cstddef>
#include <cstdint>

#include "pictures/byte_reader.h"

namespace pictures {

// The fields of a BMP file's headers that reading the picture needs.
struct BmpHeader {
  std::int64_t width = 0;
  std::int64_t height = 0;  // number of rows, always positive
  bool topDown = false;     // rows stored from the top (negative height in the file)
  int bitsPerPixel = 0;
  std::uint32_t compression = 0;
  std::uint64_t colorTableEntries = 0;  // entries stored between the headers and the rows
  int colorEntrySize = 4;               // bytes per table entry: 3 in the old 12-byte header
  std::uint32_t imageSize = 0;          // bytes of pixel rows, 0 when the file leaves it out
};

// Reads the 14-byte file header and the information header (the 12-byte core header or
// one of 40 bytes or more), leaving `reader` at the colour table. Raises EReadError when
// the bytes end inside a header, and EInvalidGraphic "Bitmap image is not valid" when the
// type is not "BM", the header size is unknown or the number of colour planes is not 1.
BmpHeader readBmpHeader(ByteReader& reader);

// Bytes of one stored row of `width` pixels at `bitsPerPixel`: rows are padded to whole 32-bit
// words. The same rule holds for the colour rows and the 1-bit mask rows of an icon.
constexpr std::uint64_t bmpRowStride(std::uint64_t width, int bitsPerPixel) {
  return (width * static_cast<std::uint64_t>(bitsPerPixel) + 31) / 32 * 4;
}

}  // namespace pictures
