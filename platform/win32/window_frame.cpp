/*
 * Plain integer geometry with no Win32 call: signs turned into insets, halves into a centre.
 */
#include "platform/win32/window_frame.h"

namespace platform::win32 {

FrameInsets insetsOfAdjustedRect(int left, int top, int right, int bottom) {
  return {-left, -top, right, bottom};
}

Point centreOfScreen(Size screen) {
  return {screen.width / 2, screen.height / 2};
}

}  // namespace platform::win32
