/*
 * Marks a bitmap's key-coloured pixels in a packed bit mask, then draws the bitmap around them.
 * drawMasked clips to the canvas and hands each visible row to drawRowRuns, which asks seeThrough
 * where each stretch of drawn pixels begins and ends.
 */
#include "pictures/transparency_mask.h"

namespace pictures {

using platform::Color;
using platform::Rect;

// Mask rows are padded to whole bytes, so a width of 10 takes 2 bytes.
TransparencyMask::TransparencyMask(const Color* pixels, int width, int height, Color key)
    : stride_((width + 7) / 8), bits_(static_cast<std::size_t>(stride_) * height, 0) {
  for (int y = 0; y < height; ++y) {
    const Color* row = pixels + static_cast<std::size_t>(y) * width;
    std::uint8_t* maskRow = bits_.data() + static_cast<std::size_t>(y) * stride_;
    // The leftmost pixel is a byte's highest bit, as seeThrough reads it: x = 10 sets 0x20 in byte
    // 1.
    for (int x = 0; x < width; ++x)
      if (row[x] == key) maskRow[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
  }
}

namespace {

// Draws the runs of drawn pixels in columns [left, right) of one bitmap row.
void drawRowRuns(toolkit::Canvas& canvas, int x, int y, const Color* row, int bitmapRow, int left,
                 int right, const TransparencyMask& mask) {
  int column = left;
  while (column < right) {
    while (column < right && mask.seeThrough(column, bitmapRow)) ++column;
    const int runStart = column;
    while (column < right && !mask.seeThrough(column, bitmapRow)) ++column;
    // A row that ends in see-through pixels leaves an empty run here.
    if (column > runStart)
      canvas.drawPixels(x + runStart, y + bitmapRow, row + runStart, column - runStart, 1, 0);
  }
}

}  // namespace

void drawMasked(toolkit::Canvas& canvas, int x, int y, const Color* pixels, int width, int height,
                const TransparencyMask& mask) {
  // Only the rows and columns the canvas lets through are looked at.
  const Rect visible = canvas.clipRect().intersected({x, y, width, height}).translated(-x, -y);
  if (visible.empty()) return;
  for (int row = visible.top; row < visible.bottom(); ++row)
    drawRowRuns(canvas, x, y, pixels + static_cast<std::size_t>(row) * width, row, visible.left,
                visible.right(), mask);
}

}  // namespace pictures
