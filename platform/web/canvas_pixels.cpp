/*
 * Repacks colour words into a canvas's bytes and tells how many rows to send at a time.
 */
#include "platform/web/canvas_pixels.h"

#include <algorithm>
#include <cstddef>

namespace platform::web {

void copyToCanvasPixels(const PixelSurface& surface, const Rect& r, std::uint8_t* out) {
  std::uint8_t* to = out;
  for (int y = r.top; y < r.top + r.height; ++y) {
    const Color* from = surface.row(y) + r.left;
    for (int x = 0; x < r.width; ++x, to += 4) {
      const Color p = from[x];
      to[0] = static_cast<std::uint8_t>(p >> 16);
      to[1] = static_cast<std::uint8_t>(p >> 8);
      to[2] = static_cast<std::uint8_t>(p);
      to[3] = 255;
    }
  }
}

int canvasBandRows(int width) {
  // Width 0 counts as 1, which keeps the division defined. 1000 pixels make 4000 bytes, so a band
  // has 262144 / 4000 = 65 rows.
  const std::size_t rowBytes = static_cast<std::size_t>(std::max(width, 1)) * 4;
  return static_cast<int>(std::max<std::size_t>(kCanvasBandBytes / rowBytes, 1));
}

}  // namespace platform::web
