#pragma once

#include <cstdint>
#include <span>

namespace pictures {

// What a JPEG picture knows about itself without decoding a pixel.
struct JpegHeaderFacts {
  int width = 0;
  int height = 0;
  bool grayscale = false;      // the file's colour space is grayscale
  bool multipleScans = false;  // more than one scan (progressive or non-interleaved)
};

// Reads the header of a JPEG file with libjpeg (an image is required). Raises EJPEG when
// libjpeg reports a fatal error.
JpegHeaderFacts readJpegHeader(std::span<const std::uint8_t> file);

}  // namespace pictures
