#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/text/size.h"

namespace platform {

// How far a window's frame (the window manager's border and title bar) reaches beyond its client
// area on each side; all zero for a window without a frame.
struct FrameInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  int width() const { return left + right; }
  int height() const { return top + bottom; }
  friend bool operator==(const FrameInsets&, const FrameInsets&) = default;
};

// The frame on the screen of a window whose outer top-left corner is `corner` and whose client
// area is `client`: the layer places windows by their outer corner and sizes them by their client
// area.
Rect outerRectOf(Point corner, Size client, const FrameInsets& frame);

// The monitor a window whose frame is `outer` opens on: the one it covers most, else the one
// nearest to it; null when there is none.
const Rect* monitorOf(const Rect& outer, std::span<const Rect> monitors);

// The usable part of `monitor`: what the window manager's work area (`workArea`, which may span
// several monitors, or be empty when there is none) leaves of it. The whole monitor when the two
// do not meet.
Rect usablePartOf(const Rect& monitor, const Rect& workArea);

// The outer corner at which a window whose frame is `outer` lies inside `workArea`, moved as
// little as needed: up and left when it reaches past the bottom or right edge, down and right
// when past the top or left edge. A window larger than the work area keeps its top-left corner,
// and with it the caption, inside. An empty work area (the system cannot tell) moves nothing.
Point cornerInside(const Rect& outer, const Rect& workArea);

// One window of the set that the scale at load must keep on its monitor: its designed client
// size, and the room its client area has there (the work area less the frame).
struct WindowRoom {
  Size client;
  Size room;
};

// The density the windows are laid out for: the screen's, unless windows scaled by the rule at
// load for it would not fit their room; then the largest density below it at which every one
// fits, and never below the designed `designedPixelsPerInch` (the rule does not shrink windows to
// fit). `textHeightAt(ppi)` is the height of "0" in the window font enlarged for `ppi`, which
// scales the layout by textHeightAt(ppi) / `designedTextHeight`.
int densityThatFits(int screenPixelsPerInch, std::span<const WindowRoom> windows,
                    int designedPixelsPerInch, int designedTextHeight,
                    const std::function<int(int ppi)>& textHeightAt);

}  // namespace platform
