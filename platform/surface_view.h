#pragma once

#include <cstddef>

#include "platform/color.h"

namespace platform {

// A view onto 32-bit pixels (0x00RRGGBB) that someone else owns: a window's image held by the
// display, or a PixelSurface. `stride` is the distance between rows in pixels. An empty view has
// no pixels to draw into.
struct SurfaceView {
  Color* pixels = nullptr;
  int width = 0;
  int height = 0;
  int stride = 0;

  bool empty() const { return pixels == nullptr || width <= 0 || height <= 0; }
  Color* row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * stride; }
  Color pixel(int x, int y) const { return row(y)[x]; }
};

}  // namespace platform
