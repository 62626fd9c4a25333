#pragma once

#include <cstdint>

namespace pictures {

// Largest picture the readers accept. A header claiming more is refused before any pixel
// memory is taken, so a few crafted bytes cannot make the viewer allocate gigabytes.
inline constexpr int kMaxPictureSide = 16384;
inline constexpr std::int64_t kMaxPicturePixels = std::int64_t{1} << 25;  // 128 MB of pixels

constexpr bool fitsPictureLimits(std::int64_t width, std::int64_t height) {
  return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
         width * height <= kMaxPicturePixels;
}

}  // namespace pictures
