/*
 * Manages the children of a control: ownership, stacking, tab order, painting, hit testing, and
 * the passing on of scale and font. Each child is owned in creation order and also listed as
 * either windowed or graphic. The windowed list runs from back to front and is painted after the
 * graphic children, so hit testing walks both lists backwards. Tab order is a separate list, which
 * restacking leaves alone.
 */
#include "toolkit/windowed_control.h"

#include <algorithm>

#include "toolkit/form.h"

namespace toolkit {

TWinControl::~TWinControl() {
  // The last created child goes first.
  while (!owned_.empty()) owned_.pop_back();
}

void TWinControl::adopt(std::unique_ptr<TControl> child) {
  TControl* c = child.get();
  c->parent_ = this;
  // Set before fontChanged() is called below, so that the call finds the inherited font in place.
  if (c->parentFont_) c->font_ = font();
  owned_.push_back(std::move(child));
  if (auto* w = dynamic_cast<TWinControl*>(c)) {
    windowed_.push_back(w);
    tabOrder_.push_back(w);
    w->tabOrder_index_ = static_cast<int>(tabOrder_.size()) - 1;
  } else {
    graphic_.push_back(c);
  }
  c->fontChanged();
  c->invalidate();
}

void TWinControl::setTabOrder(int order) {
  if (parent() == nullptr) return;
  auto& list = parent()->tabOrder_;
  list.erase(std::find(list.begin(), list.end(), this));
  // The range is that of the list without this control. In A, B, C, moving A to 2 leaves B, C and
  // then appends A; larger values do the same.
  order = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + order, this);
  // Each sibling stores its own index, and the move may have shifted any of them.
  for (std::size_t i = 0; i < list.size(); ++i) list[i]->tabOrder_index_ = static_cast<int>(i);
}

void TWinControl::BringToFront() {
  if (parent() != nullptr) {
    auto& list = parent()->windowed_;
    const auto it = std::find(list.begin(), list.end(), this);
    // Moves this control to the end and keeps the others in order: B in A, B, C gives A, C, B.
    if (it != list.end() - 1) std::rotate(it, it + 1, list.end());
  }
  // Whether or not the order changed, the whole frame is drawn again in the next pass.
  invalidate();
}

bool TWinControl::canFocus() const {
  // One hidden or disabled ancestor is enough to refuse the focus.
  for (const TControl* c = this; c != nullptr; c = c->parent())
    if (!c->visible() || !c->enabled()) return false;
  return true;
}

bool TWinControl::focused() const {
  const TForm* f = form();
  return f != nullptr && f->activeControl() == this;
}

void TWinControl::setFocus(FocusReason reason) {
  if (TForm* f = form()) f->setActiveControl(this, reason);
}

TControl* TWinControl::controlAt(Point p) {
  for (auto it = windowed_.rbegin(); it != windowed_.rend(); ++it) {
    TWinControl* w = *it;
    if (w->visible() && w->bounds().contains(p))
      return w->controlAt({p.x - w->left(), p.y - w->top()});
  }
  for (auto it = graphic_.rbegin(); it != graphic_.rend(); ++it)
    if ((*it)->visible() && (*it)->bounds().contains(p)) return *it;
  return this;
}

bool TWinControl::coveredByLaterSibling(std::size_t index) const {
  const Rect& r = windowed_[index]->bounds();
  for (std::size_t j = index + 1; j < windowed_.size(); ++j) {
    const TWinControl* above = windowed_[j];
    // Only a single sibling that covers the whole rectangle counts; two that cover it together do
    // not, and the control is then painted as usual.
    if (above->visible() && above->isOpaque() && above->bounds().covers(r)) return true;
  }
  return false;
}

bool TWinControl::childCovers(const Rect& area) const {
  for (const TWinControl* w : windowed_)
    if (w->visible() && w->isOpaque() && w->bounds().covers(area)) return true;
  return false;
}

std::size_t TWinControl::coveringGraphic(const Rect& area) const {
  // Searches from the top down, so that the most pictures can be left out. The list's size stands
  // for "none".
  for (std::size_t i = graphic_.size(); i-- > 0;) {
    const TControl* g = graphic_[i];
    if (g->visible() && g->isOpaque() && g->bounds().covers(area)) return i;
  }
  return graphic_.size();
}

void TWinControl::paintOwnLayer(Canvas& canvas) {
  // A picture that covers all that is to be drawn hides the face and what lies beneath it: they
  // are left out. Should that picture fail to draw, the face is shown instead.
  const std::size_t cover = coveringGraphic(canvas.clipRect());
  if (cover == graphic_.size()) paint(canvas);
  // Starts at the covering picture, or at 0 when there is none. In that case `cover` equals the
  // size, no index matches it, and every picture takes the plain path below.
  for (std::size_t i = cover == graphic_.size() ? 0 : cover; i < graphic_.size(); ++i) {
    TControl* g = graphic_[i];
    if (!g->visible() || !canvas.isVisible(g->bounds())) continue;
    Canvas c = canvas.child(g->bounds());
    if (i != cover) {
      g->paint(c);
      continue;
    }
    try {
      g->paint(c);
    } catch (...) {
      paint(canvas);
      // The error still reaches the caller, and the pictures above this one are not painted.
      throw;
    }
  }
}

void TWinControl::paintTree(Canvas& canvas) {
  // Where one opaque child covers all that is to be drawn, this control's face and pictures
  // would be painted over at once: leave them out.
  if (!childCovers(canvas.clipRect())) paintOwnLayer(canvas);
  for (std::size_t i = 0; i < windowed_.size(); ++i) {
    TWinControl* w = windowed_[i];
    // The index is the place in the stacking order, which coveredByLaterSibling needs to look only
    // at the controls painted later.
    if (!w->visible() || !canvas.isVisible(w->bounds()) || coveredByLaterSibling(i)) continue;
    Canvas c = canvas.child(w->bounds());
    w->paintTree(c);
  }
}

void TWinControl::scaleBy(int numerator, int denominator) {
  TControl::scaleBy(numerator, denominator);
  scaleChildren(numerator, denominator);
}

void TWinControl::scaleChildren(int numerator, int denominator) {
  for (auto& child : owned_) child->scaleBy(numerator, denominator);
}

void TWinControl::appendTabSequence(std::vector<TWinControl*>& out) const {
  for (TWinControl* child : tabOrder_) {
    // Each control comes before its own descendants. Hidden and disabled ones are listed too, so a
    // caller that moves the focus has to test them.
    out.push_back(child);
    child->appendTabSequence(out);
  }
}

void TWinControl::fontChanged() {
  for (auto& child : owned_) {
    // A child with a font of its own ends the passing on for its whole branch, as its children
    // follow that child's font and not this one.
    if (!child->parentFont_) continue;
    child->font_ = font();
    child->fontChanged();
  }
}

}  // namespace toolkit
