/*
 * Paints the bevel on the outermost pixel, fills the face within it and draws any caption clipped
 * to that face.
 */
#include "platform/panel.h"

#include "platform/text/text_renderer.h"

namespace platform {

// The highlight lines stop one pixel short, leaving both shared corners to the shadow.
void drawRaisedBevel(Canvas& canvas, const Rect& r, Color highlight, Color shadow) {
  canvas.hLine(r.left, r.top, r.width - 1, highlight);
  canvas.vLine(r.left, r.top, r.height - 1, highlight);
  canvas.vLine(r.right() - 1, r.top, r.height, shadow);
  canvas.hLine(r.left, r.bottom() - 1, r.width, shadow);
}

void TPanel::paint(Canvas& canvas) {
  const Rect r = clientRect();
  drawRaisedBevel(canvas, r, clBtnHighlight, clBtnShadow);
  canvas.fillRect({1, 1, r.width - 2, r.height - 2}, color_);
  if (caption().empty()) return;
  const TextFlags flags{.expandTabs = true, .prefix = false};
  const Size extent = textExtent(font(), caption(), flags);
  // Negative for a wide caption: width 100 and text 120 give -10, clipped at both ends.
  const int x = 1 + (r.width - 2 - extent.width) / 2;
  const int y = (r.height - textExtent(font(), "W", flags).height) / 2;
  Canvas inside = canvas.clippedTo({1, 1, r.width - 2, r.height - 2});
  drawText(inside, x, y, font(), caption(), font().color, flags);
}

}  // namespace platform
