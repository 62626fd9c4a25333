#include "platform/pixel_surface.h"

#include <algorithm>
#include <new>

#include "platform/os/page_advice.h"

namespace platform {

PixelSurface::PixelSurface(int width, int height, Color fill) {
  resize(width, height, fill);
}

void PixelSurface::resize(int width, int height, Color fill) {
  width = std::max(width, 0);
  height = std::max(height, 0);
  const std::size_t count = static_cast<std::size_t>(width) * height;
  if (count > pixels_.capacity()) {
    // The old pixels go first, so that both are never held at once; the surface is empty until
    // the new ones exist, so a failed allocation leaves no size without pixels behind it.
    width_ = height_ = 0;
    std::vector<Color>().swap(pixels_);
    pixels_.reserve(count);
    prefaultForWriting(pixels_.data(), count * sizeof(Color));
  }
  pixels_.assign(count, fill);
  width_ = width;
  height_ = height;
}

bool PixelSurface::tryResize(int width, int height, Color fill) {
  try {
    resize(width, height, fill);
    return true;
  } catch (const std::bad_alloc&) {
    return false;
  }
}

}  // namespace platform
