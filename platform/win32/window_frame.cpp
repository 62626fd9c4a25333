#include "platform/win32/window_frame.h"

namespace platform::win32 {

FrameInsets insetsOfAdjustedRect(int left, int top, int right, int bottom) {
  return {-left, -top, right, bottom};
}

Rect windowRectOf(Point corner, Size client, const FrameInsets& frame) {
  return {corner.x, corner.y, client.width + frame.left + frame.right,
          client.height + frame.top + frame.bottom};
}

Rect clientRectOf(Point corner, Size client, const FrameInsets& frame) {
  return {corner.x + frame.left, corner.y + frame.top, client.width, client.height};
}

Point centreOfScreen(Size screen) {
  return {screen.width / 2, screen.height / 2};
}

}  // namespace platform::win32
