/*
 * Draws a dotted frame by setting every second pixel along the four edges, in black whatever lies
 * beneath.
 */
#include "platform/focus_rect.h"

namespace platform {

void drawFocusRect(Canvas& canvas, const Rect& r) {
  for (int x = r.left; x < r.right(); x += 2) {
    canvas.setPixel(x, r.top, clBlack);
    canvas.setPixel(x, r.bottom() - 1, clBlack);
  }
  for (int y = r.top; y < r.bottom(); y += 2) {
    canvas.setPixel(r.left, y, clBlack);
    canvas.setPixel(r.right() - 1, y, clBlack);
  }
}

}  // namespace platform
