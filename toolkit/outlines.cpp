/*
 * Draws one-pixel outlines just inside a rectangle, whose right() and bottom() lie one past its
 * last column and row.
 */
#include "toolkit/outlines.h"

namespace toolkit {

void drawBevel(Canvas& canvas, const Rect& r, Color topLeft, Color bottomRight) {
  canvas.hLine(r.left, r.top, r.width - 1, topLeft);
  canvas.vLine(r.left, r.top, r.height - 1, topLeft);
  canvas.vLine(r.right() - 1, r.top, r.height, bottomRight);
  canvas.hLine(r.left, r.bottom() - 1, r.width, bottomRight);
}

void drawFocusRect(Canvas& canvas, const Rect& r) {
  // Sets every second pixel from the left: a width of 5 gives offsets 0, 2 and 4.
  for (int x = r.left; x < r.right(); x += 2) {
    canvas.setPixel(x, r.top, clBlack);
    canvas.setPixel(x, r.bottom() - 1, clBlack);
  }
  for (int y = r.top; y < r.bottom(); y += 2) {
    canvas.setPixel(r.left, y, clBlack);
    canvas.setPixel(r.right() - 1, y, clBlack);
  }
}

}  // namespace toolkit
