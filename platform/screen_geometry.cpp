/*
 * Stateless rectangle arithmetic that sizes a window's frame, picks its monitor and trims that
 * monitor to the work area.
 */
#include "platform/screen_geometry.h"

#include <algorithm>

namespace platform {

Rect outerRectOf(Point corner, Size client, const FrameInsets& frame) {
  return {corner.x, corner.y, client.width + frame.width(), client.height + frame.height()};
}

namespace {

// How far apart two rectangles are, along the axis where they are farthest.
int gapBetween(const Rect& a, const Rect& b) {
  // Overlap on an axis makes both differences negative, which the 0 turns into no gap.
  const int dx = std::max({0, b.left - a.right(), a.left - b.right()});
  const int dy = std::max({0, b.top - a.bottom(), a.top - b.bottom()});
  return std::max(dx, dy);
}

long long areaOf(const Rect& r) {
  return r.empty() ? 0 : static_cast<long long>(r.width) * r.height;
}

}  // namespace

const Rect* monitorOf(const Rect& outer, std::span<const Rect> monitors) {
  const Rect* best = nullptr;
  long long bestArea = 0;
  for (const Rect& m : monitors) {
    const long long area = areaOf(m.intersected(outer));
    // Strictly greater, so of equally covered monitors the first wins, and one merely touched,
    // with area 0, is left to the distance search.
    if (area > bestArea) best = &m, bestArea = area;
  }
  if (best != nullptr) return best;
  for (const Rect& m : monitors)
    if (best == nullptr || gapBetween(m, outer) < gapBetween(*best, outer)) best = &m;
  // Points into the caller's span, so it is valid no longer than those rectangles.
  return best;
}

Rect usablePartOf(const Rect& monitor, const Rect& workArea) {
  if (workArea.empty()) return monitor;
  const Rect usable = monitor.intersected(workArea);
  return usable.empty() ? monitor : usable;
}

}  // namespace platform
