#include "toolkit/seen_controls.h"

#include <algorithm>

#include "toolkit/form.h"

namespace toolkit {
namespace {

class Describer {
 public:
  Describer(std::vector<AccessibleControl>& out, bool active) : out_(out), active_(active) {}

  void walk(const TWinControl& parent, Point origin) {
    const int group = ++groups_;
    for (const TControl* g : parent.graphicChildren())
      if (g->visible() && !parent.childCovers(g->bounds())) add(*g, origin, 0);
    const auto& windowed = parent.windowedChildren();
    std::vector<const TWinControl*> seen;
    for (std::size_t i = 0; i < windowed.size(); ++i)
      if (windowed[i]->visible() && !parent.coveredByLaterSibling(i)) seen.push_back(windowed[i]);
    std::stable_sort(seen.begin(), seen.end(), [](const TWinControl* a, const TWinControl* b) {
      return a->tabOrder() < b->tabOrder();
    });
    for (const TWinControl* w : seen) {
      add(*w, origin, group);
      walk(*w, {origin.x + w->left(), origin.y + w->top()});
    }
  }

 private:
  void add(const TControl& control, Point origin, int group) {
    const auto role = control.accessibleRole();
    if (!role) return;
    AccessibleControl c;
    c.role = *role;
    c.name = control.accessibleName();
    c.rect = {origin.x + control.left(), origin.y + control.top(), control.width(),
              control.height()};
    c.checked = control.accessibleChecked();
    if (*role == AccessibleRole::RadioButton) c.group = group;
    if (control.isWindowed())
      c.focused = active_ && static_cast<const TWinControl&>(control).focused();
    out_.push_back(std::move(c));
  }

  std::vector<AccessibleControl>& out_;
  bool active_;
  int groups_ = 0;
};

}  // namespace

std::vector<AccessibleControl> describeSeenControls(const TForm& form) {
  std::vector<AccessibleControl> out;
  Describer(out, form.active()).walk(form, {0, 0});
  return out;
}

}  // namespace toolkit
