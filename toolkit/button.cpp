#include "toolkit/button.h"

#include "toolkit/outlines.h"
#include "toolkit/text/text_renderer.h"

namespace toolkit {

TButton::TButton(std::string name) : TWinControl(std::move(name)) {
  setTabStop(true);
}

void TButton::mouseDown(const MouseDown& m) {
  if (!press_.press(m)) return;
  if (canFocus()) setFocus(FocusReason::Mouse);
  invalidate();
}

void TButton::mouseUp(const MouseUp& m) {
  const PressOutcome outcome = press_.release(m, clientRect());
  if (outcome == PressOutcome::NoPress) return;
  invalidate();
  if (outcome == PressOutcome::Clicked) click();
}

void TButton::captureLost() {
  if (press_.cancel()) invalidate();
}

bool TButton::keyDown(const KeyDown& k) {
  if (k.key == Key::Space || (k.key == Key::Enter && k.modifiers.none())) {
    // Held down, the key clicks once: a repeat that reached the next focused button (the one
    // under a window the first click closed) would click that one too.
    if (!k.repeat) click();
    return true;
  }
  return false;
}

void TButton::paint(Canvas& canvas) {
  Rect r = clientRect();
  canvas.fillRect(r, clBtnFace);
  const bool isDefault = focused();
  if (isDefault) {
    // The heavy frame of the default button.
    drawFrame(canvas, r, clBlack);
    r = {r.left + 1, r.top + 1, r.width - 2, r.height - 2};
  }
  if (press_.pressed()) {
    drawFrame(canvas, r, clBtnShadow);
  } else {
    // Raised: a light outer edge with a dark one below it, and a shadow just inside that.
    drawBevel(canvas, r, clBtnHighlight, clBtnDkShadow);
    drawBevel(canvas, {r.left + 1, r.top + 1, r.width - 2, r.height - 2}, clBtnFace, clBtnShadow);
  }
  const TextFlags flags{.expandTabs = false, .prefix = true};
  const Size extent = textExtent(font(), caption(), flags);
  const int shift = press_.pressed() ? 1 : 0;
  const int x = (width() - extent.width) / 2 + shift;
  const int y = (height() - extent.height) / 2 + shift;
  drawText(canvas, x, y, font(), caption(), font().color, flags);
  if (isDefault) drawFocusRect(canvas, {4, 4, width() - 8, height() - 8});
}

}  // namespace toolkit
