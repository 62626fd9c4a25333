/*
 * Turns window positions into outer corners, and reports one only when it differs from the last.
 */
#include "platform/xcb/window_placement.h"

namespace platform::xcb {

void WindowPlacement::setReparented(bool reparented) {
  reparented_ = reparented;
  if (!reparented) frameOffset_ = {};
}

std::optional<Point> WindowPlacement::configured(Point position, bool synthetic) {
  if (!synthetic && reparented_) return std::nullopt;
  // With a frame offset of (4, 24), position (104, 224) gives (100, 200).
  const Point outer{position.x - frameOffset_.x, position.y - frameOffset_.y};
  if (outer.x == lastReported_.x && outer.y == lastReported_.y) return std::nullopt;
  lastReported_ = outer;
  return outer;
}

}  // namespace platform::xcb
