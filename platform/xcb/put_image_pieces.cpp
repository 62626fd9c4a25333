/*
 * Splits a rectangle into columns, then each column into bands, so that uploads respect the
 * server's request limit.
 */
#include "platform/xcb/put_image_pieces.h"

#include <algorithm>

namespace platform::xcb {

std::size_t paddedRowBytes(int width, std::size_t bitsPerPixel, std::size_t scanlinePadBits) {
  const std::size_t bits = static_cast<std::size_t>(width) * bitsPerPixel;
  // Three pixels of 24 bits are 72 bits, padded to 96 with a 32-bit pad: 12 bytes.
  return (bits + scanlinePadBits - 1) / scanlinePadBits * scanlinePadBits / 8;
}

std::vector<Rect> putImagePieces(const Rect& r, std::size_t maxRequestBytes,
                                 std::size_t bitsPerPixel, std::size_t scanlinePadBits) {
  std::vector<Rect> pieces;
  if (r.empty() || maxRequestBytes <= putImageHeaderBytes) return pieces;
  const std::size_t room = maxRequestBytes - putImageHeaderBytes;
  // The widest piece whose one padded row fits.
  int width = static_cast<int>(
      std::min<std::size_t>(static_cast<std::size_t>(r.width), room * 8 / bitsPerPixel));
  while (width > 1 && paddedRowBytes(width, bitsPerPixel, scanlinePadBits) > room) --width;
  for (int x = r.left; x < r.right(); x += width) {
    const int w = std::min(width, r.right() - x);
    // The last column can be narrower and so take more rows. With room for 100 bytes at 32 bits,
    // 30 pixels split into 25 (one row a piece) and 5 (five rows).
    const std::size_t rowBytes = paddedRowBytes(w, bitsPerPixel, scanlinePadBits);
    // At least one row, or the loop below would never advance.
    const int rows = static_cast<int>(std::max<std::size_t>(1, room / rowBytes));
    for (int y = r.top; y < r.bottom(); y += rows)
      pieces.push_back({x, y, w, std::min(rows, r.bottom() - y)});
  }
  return pieces;
}

}  // namespace platform::xcb
