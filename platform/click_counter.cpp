/*
 * Decides whether a press completes a double click by comparing it with the press remembered from
 * the call before, which each call then replaces.
 */
#include "platform/click_counter.h"

#include <cstdlib>

namespace platform {

int ClickCounter::press(Display::WindowId window, MouseButton button, Point rootPosition,
                        std::uint32_t timeMs, int maxDelayMs, int maxDistancePx) {
  // System times are milliseconds that wrap around; the unsigned difference stays right.
  const std::uint32_t elapsed = timeMs - time_;
  // Only a remembered count of 1 can pair, so three quick presses return 1, 2, 1.
  const bool pairs = clicks_ == 1 && window == window_ && button == button_ &&
                     elapsed <= static_cast<std::uint32_t>(maxDelayMs) &&
                     std::abs(rootPosition.x - position_.x) <= maxDistancePx &&
                     std::abs(rootPosition.y - position_.y) <= maxDistancePx;
  clicks_ = pairs ? 2 : 1;
  window_ = window;
  button_ = button;
  position_ = rootPosition;
  time_ = timeMs;
  return clicks_;
}

}  // namespace platform
