#pragma once

#include "platform/geometry.h"
#include "platform/text/size.h"

namespace platform::win32 {

// How far a window's frame reaches beyond its client area on each side, as AdjustWindowRectEx
// (or its per-density form) reports it for the window's styles.
struct FrameInsets {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const FrameInsets&, const FrameInsets&) = default;
};

// The insets of the rectangle AdjustWindowRectEx made of the client rectangle 0, 0, 0 × 0:
// its left and top are negative, its right and bottom positive.
FrameInsets insetsOfAdjustedRect(int left, int top, int right, int bottom);

// The window rectangle (frame included) of a window whose outer top-left corner is `corner`
// and whose client area is `client`: the layer places windows by their outer corner and sizes
// them by their client area.
Rect windowRectOf(Point corner, Size client, const FrameInsets& frame);

// The client rectangle on the screen of a window whose frame has `frame`'s insets.
Rect clientRectOf(Point corner, Size client, const FrameInsets& frame);

// Where a zero-sized window sits in the middle of a screen of `screen`: the application's own
// window, which carries the taskbar entry and is never seen.
Point centreOfScreen(Size screen);

}  // namespace platform::win32
