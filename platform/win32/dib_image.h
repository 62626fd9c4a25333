#pragma once

#include <windows.h>

#include "platform/geometry.h"
#include "platform/surface_view.h"

namespace platform::win32 {

// A window's pixels as a DIB section: 32 bits a pixel, top row first, so each pixel is the
// layer's 0x00RRGGBB as it is. It is selected into a memory device context of its own, from
// which WM_PAINT and each presented rectangle are copied to the window. The layer draws straight
// into these pixels.
class DibImage {
 public:
  DibImage() = default;
  ~DibImage();
  DibImage(const DibImage&) = delete;
  DibImage& operator=(const DibImage&) = delete;

  // Makes the pixels for a client area of `size`; false when Windows has no memory for them.
  bool make(Size size);
  // New pixels of `size` that begin as the old ones where both have pixels, black elsewhere; on
  // failure no pixels at all. For a window whose client area changed size.
  bool remake(Size size);
  bool made() const { return bits_ != nullptr; }
  Size size() const { return size_; }

  // The pixels, for the layer to draw into; empty before make().
  SurfaceView pixels() const;
  // Draws `area` of the image at the same place of `target`.
  void draw(HDC target, const Rect& area) const;

 private:
  void release();

  HDC dc_ = nullptr;
  HBITMAP bitmap_ = nullptr;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  Size size_;
};

}  // namespace platform::win32
