/*
 * Measures monitors and window frames by asking Windows; when a query fails, the result is empty
 * or the window keeps its size.
 */
#include "platform/win32/work_area.h"

namespace platform::win32 {

Rect workAreaOfMonitor(const Rect& outer) {
  const RECT r{outer.left, outer.top, outer.right(), outer.bottom()};
  MONITORINFO info{};
  // GetMonitorInfoW fails unless cbSize holds the structure's size.
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(MonitorFromRect(&r, MONITOR_DEFAULTTONEAREST), &info)) return {};
  const RECT& w = info.rcWork;
  return {w.left, w.top, w.right - w.left, w.bottom - w.top};
}

FrameInsets frameOfWindow(HWND window) {
  RECT outer, client;
  if (!GetWindowRect(window, &outer) || !GetClientRect(window, &client)) return {};
  // A client rectangle starts at 0, 0, so both corners must be mapped to the screen before they
  // can be compared with `outer`.
  POINT topLeft{0, 0}, bottomRight{client.right, client.bottom};
  if (!ClientToScreen(window, &topLeft) || !ClientToScreen(window, &bottomRight)) return {};
  return {topLeft.x - outer.left, topLeft.y - outer.top, outer.right - bottomRight.x,
          outer.bottom - bottomRight.y};
}

void giveClientAreaItsSize(HWND window, Size client) {
  RECT outer, inner;
  if (!GetWindowRect(window, &outer) || !GetClientRect(window, &inner)) return;
  // Only the difference is applied, so the frame's size drops out: 300 wanted and 296 found widens
  // the window by 4.
  const int dw = client.width - inner.right, dh = client.height - inner.bottom;
  if (dw != 0 || dh != 0)
    SetWindowPos(window, nullptr, 0, 0, outer.right - outer.left + dw,
                 outer.bottom - outer.top + dh, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace platform::win32
