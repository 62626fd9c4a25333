#pragma once

#include "platform/canvas.h"

namespace platform {

// The dotted rectangle that marks the control with the keyboard focus.
void drawFocusRect(Canvas& canvas, const Rect& r);

}  // namespace platform
