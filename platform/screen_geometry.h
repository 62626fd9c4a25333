#pragma once

#include <span>

#include "platform/geometry.h"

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

}  // namespace platform
