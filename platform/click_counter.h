#pragma once

#include <cstdint>

#include "platform/display.h"
#include "platform/geometry.h"
#include "platform/messages.h"

namespace platform {

// Counts presses of the same button in the same window close together in time and place:
// the second press of such a pair is a double click, and a third starts again at one. For the
// adapters whose system reports single presses only; times are the system's milliseconds.
class ClickCounter {
 public:
  int press(Display::WindowId window, MouseButton button, Point rootPosition, std::uint32_t timeMs,
            int maxDelayMs, int maxDistancePx);

 private:
  Display::WindowId window_{};
  MouseButton button_ = MouseButton::Left;
  Point position_;
  std::uint32_t time_ = 0;
  int clicks_ = 0;
};

}  // namespace platform
