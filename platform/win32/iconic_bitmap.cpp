/*
 * Scales a window's pixels down by averaging blocks of them. iconicBitmapOf takes the target size
 * from fittedSize, then for each destination pixel gets the source rows and columns from spanOf
 * and blends them with averageOf. At an unchanged size each span is a single pixel, so the same
 * loop makes an exact copy.
 */
#include "platform/win32/iconic_bitmap.h"

#include <algorithm>

namespace platform::win32 {

namespace {

constexpr std::uint32_t kOpaque = 0xFF000000u;

// The source rows (or columns) [first, end) that destination row `i` of `count` covers.
struct Span {
  int first;
  int end;
};
Span spanOf(int i, int count, int sourceCount) {
  const auto scaled = [&](int k) {
    // Multiplied as long long, since the product can exceed an int. Shrinking 10 columns to 4 puts
    // the boundaries at 0, 2, 5, 7 and 10, so neighbouring spans neither overlap nor leave a gap.
    return static_cast<int>(static_cast<long long>(k) * sourceCount / count);
  };
  // A span holds at least one source pixel, which keeps averageOf from dividing by zero.
  return {scaled(i), std::max(scaled(i + 1), scaled(i) + 1)};
}

std::uint32_t averageOf(const SurfaceView& window, Span rows, Span columns) {
  std::uint64_t red = 0, green = 0, blue = 0;
  for (int y = rows.first; y < rows.end; ++y) {
    const Color* row = window.row(y);
    for (int x = columns.first; x < columns.end; ++x) {
      red += (row[x] >> 16) & 0xFF;
      green += (row[x] >> 8) & 0xFF;
      blue += row[x] & 0xFF;
    }
  }
  const std::uint64_t n =
      static_cast<std::uint64_t>(rows.end - rows.first) * (columns.end - columns.first);
  const auto rounded = [n](std::uint64_t sum) {
    // Adding half of n rounds to nearest: a sum of 7 over 4 pixels gives 2, not 1.
    return static_cast<std::uint32_t>((sum + n / 2) / n);
  };
  return kOpaque | rounded(red) << 16 | rounded(green) << 8 | rounded(blue);
}

}  // namespace

Size fittedSize(Size image, Size limit) {
  if (image.width <= 0 || image.height <= 0 || limit.width <= 0 || limit.height <= 0) return {};
  if (image.width <= limit.width && image.height <= limit.height) return image;
  // The side that meets its limit first decides; the other follows, rounded, at least 1.
  const long long w = image.width, h = image.height;
  // Compares the two ratios by cross-multiplying, without fractions: 400 × 200 within 100 × 100
  // compares 40000 with 20000, so the width becomes 100 and the height 50.
  if (w * limit.height >= h * limit.width)
    return {limit.width, std::max(1, static_cast<int>((h * limit.width + w / 2) / w))};
  return {std::max(1, static_cast<int>((w * limit.height + h / 2) / h)), limit.height};
}

IconicBitmap iconicBitmapOf(const SurfaceView& window, Size limit) {
  IconicBitmap bitmap;
  if (window.empty()) return bitmap;
  bitmap.size = fittedSize({window.width, window.height}, limit);
  if (bitmap.size.width <= 0) return bitmap;
  bitmap.pixels.resize(static_cast<std::size_t>(bitmap.size.width) * bitmap.size.height);
  std::uint32_t* out = bitmap.pixels.data();
  for (int y = 0; y < bitmap.size.height; ++y) {
    const Span rows = spanOf(y, bitmap.size.height, window.height);
    for (int x = 0; x < bitmap.size.width; ++x)
      *out++ = averageOf(window, rows, spanOf(x, bitmap.size.width, window.width));
  }
  return bitmap;
}

}  // namespace platform::win32
