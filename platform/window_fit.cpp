/*
 * Does the arithmetic of fitting windows on monitors: a client size and its frame give an outer
 * rectangle, which can be matched to a monitor and shifted into a usable area. Separately,
 * densityThatFits searches for a density at which the windows' scaled sizes fit their room.
 */
#include "platform/window_fit.h"

#include <algorithm>
#include <cstdlib>

namespace platform {

Rect outerRectOf(Point corner, Size client, const FrameInsets& frame) {
  return {corner.x, corner.y, client.width + frame.width(), client.height + frame.height()};
}

namespace {

// How far apart two rectangles are, along the axis where they are farthest.
int gapBetween(const Rect& a, const Rect& b) {
  // Zero where the spans overlap or touch; a span from 0 to 100 and another starting at 130 give
  // 30.
  const int dx = std::max({0, b.left - a.right(), a.left - b.right()});
  const int dy = std::max({0, b.top - a.bottom(), a.top - b.bottom()});
  return std::max(dx, dy);
}

long long areaOf(const Rect& r) {
  // Widened before multiplying, so the product is not computed in int.
  return r.empty() ? 0 : static_cast<long long>(r.width) * r.height;
}

// `start` moved as little as needed so that `length` from it lies within [low, high), the start
// kept at `low` or after it when the length does not fit.
int shiftedInto(int start, int length, int low, int high) {
  // The low edge is applied last and so wins: length 120 in [0, 100) from 0 gives -20, then 0.
  if (start + length > high) start = high - length;
  return std::max(start, low);
}

}  // namespace

const Rect* monitorOf(const Rect& outer, std::span<const Rect> monitors) {
  const Rect* best = nullptr;
  long long bestArea = 0;
  for (const Rect& m : monitors) {
    const long long area = areaOf(m.intersected(outer));
    // On equal areas the earlier monitor stays.
    if (area > bestArea) best = &m, bestArea = area;
  }
  if (best != nullptr) return best;
  // Reached only when no monitor overlaps `outer`; the result is null only for an empty list.
  for (const Rect& m : monitors)
    if (best == nullptr || gapBetween(m, outer) < gapBetween(*best, outer)) best = &m;
  return best;
}

Rect usablePartOf(const Rect& monitor, const Rect& workArea) {
  if (workArea.empty()) return monitor;
  const Rect usable = monitor.intersected(workArea);
  return usable.empty() ? monitor : usable;
}

Point cornerInside(const Rect& outer, const Rect& workArea) {
  if (workArea.empty()) return {outer.left, outer.top};
  return {shiftedInto(outer.left, outer.width, workArea.left, workArea.right()),
          shiftedInto(outer.top, outer.height, workArea.top, workArea.bottom())};
}

int densityThatFits(int screenPixelsPerInch, std::span<const WindowRoom> windows,
                    int designedPixelsPerInch, int designedTextHeight,
                    const std::function<int(int ppi)>& textHeightAt) {
  const auto fitsAt = [&](int ppi) {
    const int textHeight = textHeightAt(ppi);
    return std::all_of(windows.begin(), windows.end(), [&](const WindowRoom& w) {
      return scaleRounded(w.client.width, textHeight, designedTextHeight) <= w.room.width &&
             scaleRounded(w.client.height, textHeight, designedTextHeight) <= w.room.height;
    });
  };
  // Steps down by one until every window fits, but stops at the designed density even if some
  // still do not; a screen density at or below it is returned unchanged.
  int ppi = screenPixelsPerInch;
  while (ppi > designedPixelsPerInch && !fitsAt(ppi)) --ppi;
  return ppi;
}

}  // namespace platform
