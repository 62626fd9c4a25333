#pragma once

#include <optional>

#include "platform/geometry.h"

namespace platform::xcb {

// Follows where the user put a window, as the outer corner (frame included) that the layer
// keeps and hands back to setPosition. Without a window manager the frame is the window itself.
class WindowPlacement {
 public:
  explicit WindowPlacement(Point designed) : lastReported_(designed) {}

  // A window manager took the window into its frame, or gave it back to the root (no frame).
  void setReparented(bool reparented);
  // The frame's left and top widths (_NET_FRAME_EXTENTS).
  void setFrameOffset(Point offset) { frameOffset_ = offset; }
  // The program placed the window itself.
  void placed(Point outer) { lastReported_ = outer; }

  // The outer corner to report after a ConfigureNotify at `position`, if the window moved.
  // Real events in a frame are relative to the frame and say nothing; the manager sends a
  // synthetic one in root coordinates after every move.
  std::optional<Point> configured(Point position, bool synthetic);

 private:
  bool reparented_ = false;
  Point frameOffset_;
  Point lastReported_;
};

}  // namespace platform::xcb
