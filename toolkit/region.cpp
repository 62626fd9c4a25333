#include "toolkit/region.h"

#include <utility>

namespace toolkit {

namespace {
bool touches(const Rect& a, const Rect& b) {
  const Rect grown{a.left - 1, a.top - 1, a.width + 2, a.height + 2};
  return !grown.intersected(b).empty();
}
}  // namespace

void InvalidRegion::add(const Rect& r) {
  if (r.empty()) return;
  Rect added = r;
  // Merge with every rectangle it touches, repeatedly, since a union can reach further ones.
  for (bool merged = true; merged;) {
    merged = false;
    for (auto it = rects_.begin(); it != rects_.end(); ++it) {
      if (!touches(*it, added)) continue;
      added = added.united(*it);
      rects_.erase(it);
      merged = true;
      break;
    }
  }
  rects_.push_back(added);
}

std::vector<Rect> InvalidRegion::take() {
  return std::exchange(rects_, {});
}

}  // namespace toolkit
