#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "pictures/pixel_buffer.h"
#include "platform/color.h"

namespace pictures {

// A BMP picture turned into 0x00RRGGBB pixels, rows from the top down.
struct BmpImage {
  int width = 0;
  int height = 0;
  int bitsPerPixel = 0;
  std::vector<platform::Color> palette;  // the colour table, for 8 or fewer bits per pixel
  PixelBuffer pixels;                    // width × height
};

// Reads a complete BMP file: headers, colour table, then the pixel rows that follow the table
// directly (the header's pixel offset and file size are not used).
//
// Accepted: uncompressed 1, 4, 8 bits with a colour table, 16 bits (5-5-5), 24 and 32 bits;
// rows bottom-up or top-down; the 12-byte core header and information headers of 40 bytes or
// more. Run-length and bit-field compression, other depths, and sizes beyond the picture limits
// raise EInvalidGraphic "Bitmap image is not valid". Headers or a colour table cut short raise
// EReadError "Stream read error".
//
// The rows take the header's image size in bytes, or fewer when the payload ends first. Missing
// row bytes read as zero, as in a freshly allocated bitmap: black at 16 bits and more, colour
// table entry 0 at 8 bits and fewer. An index beyond the colour table gives black.
BmpImage readBmp(std::span<const std::uint8_t> payload);

}  // namespace pictures
