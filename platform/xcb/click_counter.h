#pragma once

#include <cstdint>

#include "platform/geometry.h"
#include "platform/messages.h"

namespace platform::xcb {

// Counts presses of the same button in the same window close together in time and place:
// the second press of such a pair is a double click, and a third starts again at one.
class ClickCounter {
 public:
  int press(std::uint32_t window, MouseButton button, Point rootPosition, std::uint32_t timeMs,
            int maxDelayMs, int maxDistancePx);

 private:
  std::uint32_t window_ = 0;
  MouseButton button_ = MouseButton::Left;
  Point position_;
  std::uint32_t time_ = 0;
  int clicks_ = 0;
};

}  // namespace platform::xcb
