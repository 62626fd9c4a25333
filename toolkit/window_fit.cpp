#include "toolkit/window_fit.h"

#include <algorithm>
#include <cstdlib>

namespace toolkit {

namespace {

// `start` moved as little as needed so that `length` from it lies within [low, high), the start
// kept at `low` or after it when the length does not fit.
int shiftedInto(int start, int length, int low, int high) {
  if (start + length > high) start = high - length;
  return std::max(start, low);
}

}  // namespace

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
  int ppi = screenPixelsPerInch;
  while (ppi > designedPixelsPerInch && !fitsAt(ppi)) --ppi;
  return ppi;
}

}  // namespace toolkit
