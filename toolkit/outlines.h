#pragma once

#include "toolkit/canvas.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// The one-pixel lines around controls: bevels, frames and the focus rectangle.

// Draws a one-pixel bevel around `r`: `topLeft` on the top row and left column, `bottomRight`
// on the right column and bottom row (so the top-right and bottom-left corners are
// `bottomRight`). A raised edge is light above and dark below; a sunken one the other way.
void drawBevel(Canvas& canvas, const Rect& r, Color topLeft, Color bottomRight);

// Draws a one-pixel frame around `r` in one colour.
inline void drawFrame(Canvas& canvas, const Rect& r, Color c) {
  drawBevel(canvas, r, c, c);
}

// The dotted rectangle that marks the control with the keyboard focus.
void drawFocusRect(Canvas& canvas, const Rect& r);

}  // namespace toolkit
