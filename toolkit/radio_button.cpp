/*
 * Marks one radio button among those of its parent and draws it. A mouse click, the space key and
 * focus gained other than by mouse all end in setChecked, which unmarks the siblings and then runs
 * click. Mark and tab stop change together in setChecked and unmark. Painting derives the circle's
 * measures from the font's scale.
 */
#include "toolkit/radio_button.h"

#include <cmath>

#include "toolkit/outlines.h"
#include "toolkit/text/text_renderer.h"

namespace toolkit {

void TRadioButton::setChecked() {
  if (checked_) return;
  checked_ = true;
  setTabStop(true);
  invalidate();
  for (TWinControl* sibling : parent()->windowedChildren())
    if (auto* other = dynamic_cast<TRadioButton*>(sibling); other != nullptr && other != this)
      other->unmark();
  // Runs last, when the siblings are already unmarked, so that the click event meets a group with
  // its final marks.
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
  // The Mouse reason keeps focusChanged from marking the button before the release has decided
  // whether this is a click.
  if (!focused() && canFocus()) setFocus(FocusReason::Mouse);
}

void TRadioButton::mouseUp(const MouseUp& m) {
  if (press_.release(m, clientRect()) == PressOutcome::Clicked) setChecked();
}

bool TRadioButton::keyDown(const KeyDown& k) {
  if (k.key != Key::Space) return false;
  // Repeats of a held key are consumed but mark nothing.
  if (!k.repeat) setChecked();
  return true;
}

void TRadioButton::focusChanged(bool gained, FocusReason reason) {
  TWinControl::focusChanged(gained, reason);
  if (gained && reason != FocusReason::Mouse) setChecked();
}

namespace {

constexpr int kDesignedCircle = 13;  // and the caption 4 pixels to its right

// The circle grows with the window, as its caption does, so that it keeps its size beside the
// text on a denser screen.
struct CircleLayout {
  double scale;
  int size;
  int captionLeft;
};

CircleLayout circleLayoutFor(const Font& font) {
  const double scale = static_cast<double>(font.scaleNumerator) / font.scaleDenominator;
  // At a scale of 3/2 the circle is 19.5 rounded to 20 pixels, and the caption starts at 25.5
  // rounded to 26.
  return {scale, static_cast<int>(std::lround(kDesignedCircle * scale)),
          static_cast<int>(std::lround((kDesignedCircle + 4) * scale))};
}

void drawCircle(Canvas& canvas, int top, const CircleLayout& layout, bool checked) {
  // A dark ring, white inside, and a black dot when marked.
  const int size = layout.size;
  const double c = (size - 1) / 2.0, s = layout.scale;
  // Both limits are squared, to be compared with d2 without a square root. At scale 1, c is 6, the
  // white reaches 5.4 pixels from the centre and the dot about 2.1.
  const double ring = (c - 0.6 * s) * (c - 0.6 * s), dot = 4.5 * s * s;
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const double dx = x - c, dy = y - c, d2 = dx * dx + dy * dy;
      if (d2 > (c + 0.5) * (c + 0.5)) continue;
      Color color = d2 > ring ? clBtnDkShadow : clWindow;
      if (checked && d2 <= dot) color = clWindowText;
      canvas.setPixel(x, top + y, color);
    }
  }
}

}  // namespace

void TRadioButton::paint(Canvas& canvas) {
  canvas.fillRect(clientRect(), clBtnFace);
  const CircleLayout circle = circleLayoutFor(font());
  drawCircle(canvas, (height() - circle.size) / 2, circle, checked_);
  const TextFlags flags{.expandTabs = false, .prefix = true};
  const Size extent = textExtent(font(), caption(), flags);
  const int x = circle.captionLeft;
  const int y = (height() - extent.height) / 2;
  drawText(canvas, x, y, font(), caption(), font().color, flags);
  if (!focused()) return;
  drawFocusRect(canvas, {x - 2, y, extent.width + 4, extent.height});
}

}  // namespace toolkit
