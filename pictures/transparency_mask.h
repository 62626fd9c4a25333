#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/canvas.h"

namespace pictures {

// One bit per pixel of a bitmap: 1 where the pixel has the key colour (see-through), 0 where
// the pixel is drawn.
class TransparencyMask {
 public:
  TransparencyMask(const platform::Color* pixels, int width, int height, platform::Color key);

  bool seeThrough(int x, int y) const {
    return (bits_[static_cast<std::size_t>(y) * stride_ + x / 8] >> (7 - x % 8)) & 1;
  }

 private:
  int stride_;  // bytes per mask row
  std::vector<std::uint8_t> bits_;
};

// Copies `pixels` (width × height, rows top-down) to x, y of the canvas where the mask is 0
// and leaves the canvas as it was where the mask is 1. No blending.
void drawMasked(toolkit::Canvas& canvas, int x, int y, const platform::Color* pixels, int width,
                int height, const TransparencyMask& mask);

}  // namespace pictures
