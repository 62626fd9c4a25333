#pragma once

#include "platform/geometry.h"
#include "platform/screen_geometry.h"

namespace platform::win32 {

using platform::FrameInsets;

// The insets of the rectangle AdjustWindowRectEx made of the client rectangle 0, 0, 0 × 0:
// its left and top are negative, its right and bottom positive.
FrameInsets insetsOfAdjustedRect(int left, int top, int right, int bottom);

// Where a zero-sized window sits in the middle of a screen of `screen`: the application's own
// window, which carries the taskbar entry and is never seen.
Point centreOfScreen(Size screen);

}  // namespace platform::win32
