/*
 * Keeps one mark among the radio buttons of a parent and paints each button. A finished click,
 * Space, and focus gained other than by the mouse all end in setChecked, which marks this button,
 * unmarks its siblings and then calls click. The tab stop moves along with the mark.
 */
#include "platform/radio_button.h"

#include "platform/outlines.h"
#include "platform/text/text_renderer.h"

namespace platform {

void TRadioButton::setChecked() {
  if (checked_) return;
  checked_ = true;
  setTabStop(true);
  invalidate();
  // Needs a parent. unmark does not call click, so only the newly marked button reports one.
  for (TWinControl* sibling : parent()->windowedChildren())
    if (auto* other = dynamic_cast<TRadioButton*>(sibling); other != nullptr && other != this)
      other->unmark();
  click();
}

void TRadioButton::unmark() {
  if (!checked_) return;
  checked_ = false;
  setTabStop(false);
  invalidate();
}

void TRadioButton::mouseDown(const MouseDown& m) {
  if (!press_.press(m)) return;
  if (!focused() && canFocus()) setFocus(FocusReason::Mouse);
}

void TRadioButton::mouseUp(const MouseUp& m) {
  if (press_.release(m, clientRect()) == PressOutcome::Clicked) setChecked();
}

bool TRadioButton::keyDown(const KeyDown& k) {
  if (k.key != Key::Space) return false;
  if (!k.repeat) setChecked();
  return true;
}

void TRadioButton::focusChanged(bool gained, FocusReason reason) {
  TWinControl::focusChanged(gained, reason);
  // Focus by mouse leaves the mark to mouseUp, so a press that does not end as a click marks
  // nothing.
  if (gained && reason != FocusReason::Mouse) setChecked();
}

namespace {

constexpr int kCircle = 13;

void drawCircle(Canvas& canvas, int top, bool checked) {
  // A dark ring, white inside, and a black dot when marked.
  const double c = (kCircle - 1) / 2.0;
  for (int y = 0; y < kCircle; ++y) {
    for (int x = 0; x < kCircle; ++x) {
      const double dx = x - c, dy = y - c, d2 = dx * dx + dy * dy;
      if (d2 > (c + 0.5) * (c + 0.5)) continue;
      // With c = 6 the disc reaches 6.5 from the centre and the ring starts beyond 5.4; the dot
      // takes offset (2, 0), but not (2, 1), whose d2 is 5.
      Color color = d2 > (c - 0.6) * (c - 0.6) ? clBtnDkShadow : clWindow;
      if (checked && d2 <= 4.5) color = clWindowText;
      canvas.setPixel(x, top + y, color);
    }
  }
}

}  // namespace

void TRadioButton::paint(Canvas& canvas) {
  canvas.fillRect(clientRect(), clBtnFace);
  drawCircle(canvas, (height() - kCircle) / 2, checked_);
  const TextFlags flags{.expandTabs = false, .prefix = true};
  const Size extent = textExtent(font(), caption(), flags);
  const int x = kCircle + 4;
  const int y = (height() - extent.height) / 2;
  drawText(canvas, x, y, font(), caption(), font().color, flags);
  if (!focused()) return;
  drawFocusRect(canvas, {x - 2, y, extent.width + 4, extent.height});
}

}  // namespace platform
