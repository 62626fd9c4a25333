/*
 * Lists a form's visible controls for accessibility by walking its tree depth first. Each level
 * passes its origin down, so rectangles come out relative to the form, and all levels append to
 * one vector, whose order is the reader's. A control without a role gets no entry, but a windowed
 * one is still walked for what it holds.
 */
#include "toolkit/seen_controls.h"

#include <algorithm>

#include "toolkit/form.h"
#include "toolkit/reading_order.h"

namespace toolkit {
namespace {

// Whether the control and everything it lies in take input.
bool enabledInForm(const TControl& control) {
  // An enabled button in a disabled panel therefore counts as disabled.
  for (const TControl* c = &control; c != nullptr; c = c->parent())
    if (!c->enabled()) return false;
  return true;
}

class Describer {
 public:
  Describer(std::vector<AccessibleControl>& out, bool active) : out_(out), active_(active) {}

  // Within each parent the windowed controls come in tab order, each followed by what it holds,
  // then the rest in reading order.
  void walk(const TWinControl& parent, Point origin) {
    const auto& windowed = parent.windowedChildren();
    std::vector<const TWinControl*> seen;
    // Leaving out a hidden or covered control here also leaves out everything inside it, since
    // walk descends only into those kept.
    for (std::size_t i = 0; i < windowed.size(); ++i)
      if (windowed[i]->visible() && !parent.coveredByLaterSibling(i)) seen.push_back(windowed[i]);
    // The sort is stable, so controls of equal tab order keep their order among the children.
    std::stable_sort(seen.begin(), seen.end(), [](const TWinControl* a, const TWinControl* b) {
      return a->tabOrder() < b->tabOrder();
    });
    for (const TWinControl* w : seen) {
      add(*w, origin, parent);
      walk(*w, {origin.x + w->left(), origin.y + w->top()});
    }
    std::vector<const TControl*> graphic;
    std::vector<Rect> places;
    for (const TControl* g : parent.graphicChildren()) {
      // The role is tested here as well as in add, so that controls without one do not influence
      // the reading order. The two vectors must grow in step, because readingOrder's indices into
      // places are used on graphic.
      if (!g->visible() || !g->accessibleRole() || parent.childCovers(g->bounds())) continue;
      graphic.push_back(g);
      places.push_back(g->bounds());
    }
    for (std::size_t i : readingOrder(places)) add(*graphic[i], origin, parent);
  }

 private:
  void add(const TControl& control, Point origin, const TWinControl& parent) {
    const auto role = control.accessibleRole();
    if (!role) return;
    AccessibleControl c;
    c.id = control.serial();
    c.role = *role;
    c.name = control.accessibleName();
    c.rect = {origin.x + control.left(), origin.y + control.top(), control.width(),
              control.height()};
    c.checked = control.accessibleChecked();
    c.enabled = enabledInForm(control);
    // Radio buttons that unmark each other are those of one parent.
    if (*role == AccessibleRole::RadioButton) c.group = static_cast<int>(parent.serial());
    if (control.isWindowed()) {
      const auto& w = static_cast<const TWinControl&>(control);
      c.focused = active_ && w.focused();
      c.focusable = w.canFocus();
      c.tabStop = c.focusable && w.tabStop();
    }
    out_.push_back(std::move(c));
  }

  std::vector<AccessibleControl>& out_;
  bool active_;
};

}  // namespace

std::vector<AccessibleControl> describeSeenControls(const TForm& form) {
  std::vector<AccessibleControl> out;
  Describer(out, form.active()).walk(form, {0, 0});
  return out;
}

}  // namespace toolkit
