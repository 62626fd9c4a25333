#pragma once

#include <cstdint>
#include <vector>

#include "platform/color.h"
#include "platform/geometry.h"
#include "platform/pixel_surface.h"
#include "platform/surface_view.h"
#include "toolkit/color_scheme.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// Drawing onto a surface's pixels with its own origin and clip rectangle. Every drawing call
// takes coordinates relative to the origin and never touches a pixel outside the clip.
class Canvas {
 public:
  explicit Canvas(const SurfaceView& surface);
  explicit Canvas(PixelSurface& surface) : Canvas(surface.view()) {}

  // A canvas for a child whose rectangle is `bounds` in this canvas's coordinates:
  // its origin is the child's top-left corner and its clip is cut to the child.
  Canvas child(const Rect& bounds) const;
  // The same origin with the clip further cut to `r` (local coordinates).
  Canvas clippedTo(const Rect& r) const;

  // The clip rectangle in local coordinates.
  Rect clipRect() const { return clip_.translated(-originX_, -originY_); }
  bool isVisible(const Rect& local) const { return !clipRect().intersected(local).empty(); }

  void fillRect(const Rect& r, Color c);
  void setPixel(int x, int y, Color c);
  Color pixel(int x, int y) const;
  void hLine(int x, int y, int length, Color c) { fillRect({x, y, length, 1}, c); }
  void vLine(int x, int y, int length, Color c) { fillRect({x, y, 1, length}, c); }

  // Blends `c` over the pixel at x, y with coverage 0..255 (text glyphs).
  void blendPixel(int x, int y, Color c, std::uint8_t coverage);

  // The pixel at x, y itself, for code that writes a run of pixels in place (a row of a zoomed
  // picture): only the part of the row inside the clip may be written.
  Color* pixelAt(int x, int y) const { return surface_.row(y + originY_) + x + originX_; }

  // Copies rows of 0x00RRGGBB pixels; `rows` is width × height with `stride` pixels a row.
  void drawPixels(int x, int y, const Color* rows, int width, int height, int stride);

 private:
  Canvas(const SurfaceView& surface, int originX, int originY, Rect clip);

  SurfaceView surface_;
  int originX_ = 0;
  int originY_ = 0;
  Rect clip_;  // in surface coordinates
};

}  // namespace toolkit
