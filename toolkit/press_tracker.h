#pragma once

#include "platform/geometry.h"
#include "platform/messages.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// What a left-button release did to a control's press.
enum class PressOutcome { NoPress, ReleasedOutside, Clicked };

// The left-button press of one control. The form gives the pressed control the mouse capture,
// so the release comes back to it wherever it happens; a release inside the control is a click.
class PressTracker {
 public:
  bool pressed() const { return pressed_; }
  // A left-button press starts a press; returns whether it did.
  bool press(const MouseDown& m);
  // A left-button release ends the press; it is a click when it happens inside `area`.
  PressOutcome release(const MouseUp& m, const Rect& area);
  // The press ends without a click (the mouse was taken away); returns whether there was one.
  bool cancel();

 private:
  bool pressed_ = false;
};

}  // namespace toolkit
