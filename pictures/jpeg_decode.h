#pragma once

#include <cstdint>
#include <span>

#include "pictures/bitmap.h"

namespace pictures {

// Decodes a JPEG file into `bitmap` with libjpeg: full scale, block smoothing on, floating-point
// DCT, every other parameter as jpeg_read_header leaves it (RGB output, fancy upsampling).
//
// In the 8-bit case (`eightBitScreen`, or a grayscale file) libjpeg quantises to at most 236
// colours and the bitmap gets 8 bits per pixel and libjpeg's colour map as its palette;
// otherwise 24 bits per pixel.
//
// The bitmap is sized (white) once the decompressor has started, and each scanline is written
// into its row as soon as libjpeg delivers it, from the top down. A fatal libjpeg error raises
// EJPEG and leaves the bitmap as far as it got: empty if the error came before the sizing, else
// the rows delivered so far with white below. Memory that runs out raises std::bad_alloc and
// leaves the bitmap the same way (empty when its own pixels were refused). A picture beyond the
// picture limits is refused before the sizing with libjpeg's code JERR_IMAGE_TOO_BIG.
void decodeJpeg(std::span<const std::uint8_t> file, bool eightBitScreen, TBitmap& bitmap);

}  // namespace pictures
