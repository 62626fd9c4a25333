#pragma once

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

}  // namespace pictures
