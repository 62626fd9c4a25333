/*
 * Pairs a left-button press with the release or cancel that ends it, through one flag, so a press
 * yields at most one click and other buttons change nothing.
 */
#include "toolkit/press_tracker.h"

namespace toolkit {

bool PressTracker::press(const MouseDown& m) {
  if (m.button != MouseButton::Left) return false;
  pressed_ = true;
  return true;
}

PressOutcome PressTracker::release(const MouseUp& m, const Rect& area) {
  if (m.button != MouseButton::Left || !pressed_) return PressOutcome::NoPress;
  pressed_ = false;
  return area.contains(m.position) ? PressOutcome::Clicked : PressOutcome::ReleasedOutside;
}

bool PressTracker::cancel() {
  const bool was = pressed_;
  pressed_ = false;
  return was;
}

}  // namespace toolkit
