/*
 * Turns left-button presses and the Space and Enter keys into one click, and draws the push button
 * raised or pressed. A mouse press arms the button through pressed_, which mouseUp clears and
 * paint reads. The mouse and key paths meet in click(), which hands the form its modal result
 * before the inherited click runs.
 */
#include "platform/button.h"

#include "platform/focus_rect.h"
#include "platform/form.h"
#include "platform/text/text_renderer.h"

namespace platform {

TButton::TButton(std::string name) : TWinControl(std::move(name)) {
  setTabStop(true);
}

void TButton::mouseDown(const MouseDown& m) {
  if (m.button != MouseButton::Left) return;
  if (canFocus()) setFocus();
  pressed_ = true;
  invalidate();
}

void TButton::mouseUp(const MouseUp& m) {
  // A release counts only after a press that began on this button.
  if (m.button != MouseButton::Left || !pressed_) return;
  pressed_ = false;
  invalidate();
  // Letting go outside the button ends the press without a click.
  if (clientRect().contains(m.position)) click();
}

bool TButton::keyDown(const KeyDown& k) {
  // Space clicks with any modifiers, Enter only with none.
  if (k.key == Key::Space || (k.key == Key::Enter && k.modifiers.none())) {
    click();
    return true;
  }
  return false;
}

void TButton::click() {
  if (TForm* f = form()) f->setModalResult(modalResult_);
  TWinControl::click();
}

void TButton::paint(Canvas& canvas) {
  Rect r = clientRect();
  canvas.fillRect(r, clBtnFace);
  const bool isDefault = focused();
  if (isDefault) {
    // The heavy frame of the default button.
    canvas.hLine(r.left, r.top, r.width, clBlack);
    canvas.hLine(r.left, r.bottom() - 1, r.width, clBlack);
    canvas.vLine(r.left, r.top, r.height, clBlack);
    canvas.vLine(r.right() - 1, r.top, r.height, clBlack);
    // The bevel moves inside the heavy frame: a focused 75 × 25 button draws it in 73 × 23.
    r = {r.left + 1, r.top + 1, r.width - 2, r.height - 2};
  }
  if (pressed_) {
    canvas.hLine(r.left, r.top, r.width, clBtnShadow);
    canvas.hLine(r.left, r.bottom() - 1, r.width, clBtnShadow);
    canvas.vLine(r.left, r.top, r.height, clBtnShadow);
    canvas.vLine(r.right() - 1, r.top, r.height, clBtnShadow);
  } else {
    canvas.hLine(r.left, r.top, r.width - 1, clBtnHighlight);
    canvas.vLine(r.left, r.top, r.height - 1, clBtnHighlight);
    canvas.hLine(r.left, r.bottom() - 1, r.width, clBtnDkShadow);
    canvas.vLine(r.right() - 1, r.top, r.height, clBtnDkShadow);
    canvas.hLine(r.left + 1, r.bottom() - 2, r.width - 2, clBtnShadow);
    canvas.vLine(r.right() - 2, r.top + 1, r.height - 2, clBtnShadow);
  }
  const TextFlags flags{.expandTabs = false, .prefix = true};
  const Size extent = textExtent(font(), caption(), flags);
  const int shift = pressed_ ? 1 : 0;
  // Centres the caption: width 75 and a text 41 wide give x = 17, or 18 while pressed.
  const int x = (width() - extent.width) / 2 + shift;
  const int y = (height() - extent.height) / 2 + shift;
  drawText(canvas, x, y, font(), caption(), font().color, flags);
  if (isDefault) drawFocusRect(canvas, {4, 4, width() - 8, height() - 8});
}

}  // namespace platform
