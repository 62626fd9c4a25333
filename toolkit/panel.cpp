/*
 * Paints a panel as a bevel, the face inside it, and a caption centred on that face.
 */
#include "toolkit/panel.h"

#include "toolkit/outlines.h"
#include "toolkit/text/text_renderer.h"

namespace toolkit {

void TPanel::paint(Canvas& canvas) {
  const Rect r = clientRect();
  drawBevel(canvas, r, clBtnHighlight, clBtnShadow);
  canvas.fillRect({1, 1, r.width - 2, r.height - 2}, color_);
  if (caption().empty()) return;
  const TextFlags flags{.expandTabs = true, .prefix = false};
  const Size extent = textExtent(font(), caption(), flags);
  const int x = 1 + (r.width - 2 - extent.width) / 2;
  const int y = (r.height - textExtent(font(), "W", flags).height) / 2;
  // A caption wider than the face gets an x left of it; the clip keeps the text off the bevel.
  Canvas inside = canvas.clippedTo({1, 1, r.width - 2, r.height - 2});
  drawText(inside, x, y, font(), caption(), font().color, flags);
}

}  // namespace toolkit
