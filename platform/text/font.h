#pragma once

#include <string>

#include "platform/color.h"

namespace platform {

// A font as a control holds it. `height` follows the VCL convention: a negative value is the
// character height in pixels (the em size, without internal leading), a positive value the cell
// height (ascent + descent), and 0 the character height of the window font.
struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  Color color = clWindowText;
  friend bool operator==(const Font&, const Font&) = default;
};

}  // namespace platform
