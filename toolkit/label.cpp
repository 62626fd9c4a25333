/*
 * Shows a caption as text in bounds measured from it, so paint() can draw at 0, 0 without
 * aligning.
 */
#include "toolkit/label.h"

#include "toolkit/text/text_renderer.h"

namespace toolkit {

namespace {
// Measuring and drawing share these flags; if they differed, the bounds might not fit the text.
constexpr TextFlags kLabelText{.expandTabs = true, .prefix = true};
}

TLabel::TLabel(std::string name) : TControl(std::move(name)) {}

void TLabel::setTransparent(bool on) {
  transparent_ = on;
  invalidate();
}

void TLabel::adjustSize() {
  const Size extent = textExtent(font(), caption(), kLabelText);
  setBounds(left(), top(), extent.width, extent.height);
}

void TLabel::paint(Canvas& canvas) {
  if (!transparent_) canvas.fillRect(clientRect(), color_);
  drawText(canvas, 0, 0, font(), caption(), font().color, kLabelText);
}

}  // namespace toolkit
