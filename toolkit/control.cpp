/*
 * Implements what controls share: identity, bounds, font, caption, visibility and clicks. Changes
 * that show end in invalidateRect, which climbs the parent chain to the form and hands it the area
 * in form coordinates; a control not yet on a form skips this, so it can be set up beforehand.
 */
#include "toolkit/control.h"

#include "toolkit/form.h"
#include "toolkit/windowed_control.h"

namespace toolkit {

namespace {

std::uint32_t nextSerial() {
  static std::uint32_t last = 0;
  return ++last;
}

}  // namespace

TControl::TControl(std::string name) : name_(std::move(name)), serial_(nextSerial()) {}

TControl::~TControl() = default;

// The topmost ancestor, or null when that is not a form.
TForm* TControl::form() const {
  const TControl* c = this;
  while (c->parent_ != nullptr) c = c->parent_;
  return dynamic_cast<TForm*>(const_cast<TControl*>(c));
}

void TControl::setBounds(int left, int top, int width, int height) {
  // Invalidated before and after the change, so that both the place left and the place taken are
  // repainted.
  if (parent_ != nullptr) invalidate();
  bounds_ = {left, top, width, height};
  if (parent_ != nullptr) invalidate();
}

void TControl::setFont(const Font& font) {
  font_ = font;
  parentFont_ = false;
  fontChanged();
  invalidate();
}

void TControl::setCaption(std::string caption) {
  caption_ = std::move(caption);
  captionChanged();
  invalidate();
}

const std::string& TControl::accessibleName() const {
  return accessibleName_.empty() ? caption_ : accessibleName_;
}

void TControl::setVisible(bool visible) {
  if (visible_ == visible) return;
  visible_ = visible;
  if (parent_ != nullptr) invalidate();
}

Point TControl::originInForm() const {
  Point p;
  // Stops before the topmost control, whose own position must not count in client coordinates.
  for (const TControl* c = this; c->parent_ != nullptr; c = c->parent_) {
    p.x += c->bounds_.left;
    p.y += c->bounds_.top;
  }
  return p;
}

void TControl::invalidateRect(const Rect& local) {
  TForm* f = form();
  if (f == nullptr) return;
  const Point o = originInForm();
  f->invalidateClientRect(local.translated(o.x, o.y));
}

void TControl::click() {
  if (OnClick) OnClick(this);
}

// Scales the edges and derives the size from them, so that touching controls still touch. At 4/3,
// left 1 and width 1 become edges 1 and 3, thus width 2; scaling the width alone would give 1 and
// leave a gap. An inherited font is left alone here.
void TControl::scaleBy(int numerator, int denominator) {
  const int left = scaleRounded(bounds_.left, numerator, denominator);
  const int top = scaleRounded(bounds_.top, numerator, denominator);
  const int right = scaleRounded(bounds_.right(), numerator, denominator);
  const int bottom = scaleRounded(bounds_.bottom(), numerator, denominator);
  bounds_ = {left, top, right - left, bottom - top};
  if (!parentFont_) {
    font_ = enlargedWithWindow(font_, scaleRounded(font_.height, numerator, denominator), numerator,
                               denominator);
    fontChanged();
  }
}

void TGraphicControl::mouseDown(const MouseDown& m) {
  if (m.clicks == 1) press_.press(m);
  if (m.clicks == 2 && m.button == MouseButton::Left && OnDblClick) OnDblClick(this);
}

void TGraphicControl::mouseUp(const MouseUp& m) {
  if (press_.release(m, clientRect()) == PressOutcome::Clicked) click();
}

}  // namespace toolkit
