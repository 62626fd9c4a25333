#pragma once

#include <vector>

#include "platform/color.h"
#include "platform/surface_view.h"

namespace platform {

// A 32-bit pixel buffer (0x00RRGGBB per pixel) that owns its pixels: a picture drawn apart, or
// a display's window image where the display keeps it in plain memory.
class PixelSurface {
 public:
  PixelSurface() = default;
  PixelSurface(int width, int height, Color fill = 0);

  // Resizes with every pixel `fill`, an RGB value. When the pixels cannot be allocated
  // (std::bad_alloc), the surface is left 0 × 0.
  void resize(int width, int height, Color fill = 0);
  // The same, but answers false instead of throwing when the pixels cannot be allocated: the
  // window surfaces of the displays, which are then empty, to be drawn at a later pass.
  bool tryResize(int width, int height, Color fill = 0);
  int width() const { return width_; }
  int height() const { return height_; }
  Color pixel(int x, int y) const { return pixels_[static_cast<std::size_t>(y) * width_ + x]; }
  Color* row(int y) { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const Color* row(int y) const { return pixels_.data() + static_cast<std::size_t>(y) * width_; }
  const std::vector<Color>& pixels() const { return pixels_; }
  // A view for drawing into; valid until the surface is resized or goes.
  SurfaceView view() { return {pixels_.data(), width_, height_, width_}; }

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<Color> pixels_;
};

}  // namespace platform
