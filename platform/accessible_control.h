#pragma once

#include <cstdint>
#include <string>

#include "platform/geometry.h"

namespace platform {

// What a control is to a screen reader.
enum class AccessibleRole { Button, RadioButton, Picture, Text };

// One control a window shows, as a screen reader is told of it: the displays that mirror
// controls for the system's accessibility tree (Display::describeControls) place an element of
// `role`, named `name`, over `rect`.
struct AccessibleControl {
  // The control's own number, the same in every description while the control exists and never
  // given to another, so that a reader's place survives a raise; 0 where the describer has none.
  std::uint32_t id = 0;
  AccessibleRole role = AccessibleRole::Text;
  std::string name;
  Rect rect;      // in the window's client coordinates
  int group = 0;  // radio buttons that unmark each other share a number; 0 for the rest
  bool checked = false;
  bool focused = false;
  bool enabled = true;     // false while the window takes no input (a modal window is up)
  bool focusable = false;  // the keyboard can put the focus here (Tab or the arrows of a group)
  bool tabStop = false;    // Tab stops here now

  bool operator==(const AccessibleControl&) const = default;
};

}  // namespace platform
