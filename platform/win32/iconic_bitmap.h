#pragma once

#include <cstdint>
#include <vector>

#include "platform/geometry.h"
#include "platform/surface_view.h"

namespace platform::win32 {

// A picture of a window for the taskbar's thumbnail or the live preview (Alt+Tab, hovering the
// taskbar button): opaque 0xFFRRGGBB pixels, top row first, which is the premultiplied 32-bit
// layout the desktop window manager takes.
struct IconicBitmap {
  Size size;
  std::vector<std::uint32_t> pixels;
};

// The largest size within `limit` with the proportions of `image`, never larger than `image`
// itself and at least 1 × 1; 0 × 0 when either is empty.
Size fittedSize(Size image, Size limit);

// `window`'s pixels scaled down to fit `limit` (each pixel the average of the pixels it covers,
// so that thin lines and text stay visible as grey), or copied when they fit already.
IconicBitmap iconicBitmapOf(const SurfaceView& window, Size limit);

}  // namespace platform::win32
