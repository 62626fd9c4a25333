#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/canvas.h"

namespace platform::xcb {

// How the screen stores a pixel in a ZPixmap image: true colour by channel masks, or (for 8-bit
// colour-mapped screens) a 6 × 6 × 6 colour cube of allocated pixel values.
struct PixelFormat {
  int bitsPerPixel = 32;
  int scanlinePad = 32;
  bool bigEndian = false;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;
  std::vector<std::uint32_t> cube;  // 216 pixel values, red slowest; empty for true colour

  bool isPlain32() const;  // 0x00RRGGBB little-endian words: the surface's own layout
};

// The index in a 6 × 6 × 6 cube of the colour nearest to `c` on each channel.
int cubeIndex(Color c);
// The 8-bit channel levels of the cube's six steps.
inline constexpr std::uint16_t cubeLevel(int step) {
  return static_cast<std::uint16_t>(step * 51);
}

// The pixel value of `c` in format `f`.
std::uint32_t pixelValue(Color c, const PixelFormat& f);

// Writes the pixels of `r` in `surface` to `out` (the first byte of the rectangle's first row),
// `outStride` bytes a row.
void convertRect(const SurfaceView& surface, const Rect& r, const PixelFormat& f, std::uint8_t* out,
                 std::size_t outStride);

}  // namespace platform::xcb
