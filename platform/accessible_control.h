#pragma once

#include <string>

#include "platform/geometry.h"

namespace platform {

// What a control is to a screen reader.
enum class AccessibleRole { Button, RadioButton, Picture, Text };

// One control a window shows, as a screen reader is told of it: the displays that mirror
// controls for the system's accessibility tree (Display::describeControls) place an element of
// `role`, named `name`, over `rect`.
struct AccessibleControl {
  AccessibleRole role = AccessibleRole::Text;
  std::string name;
  Rect rect;      // in the window's client coordinates
  int group = 0;  // radio buttons that unmark each other share a number; 0 for the rest
  bool checked = false;
  bool focused = false;

  bool operator==(const AccessibleControl&) const = default;
};

}  // namespace platform
