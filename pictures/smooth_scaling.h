#pragma once

#include "pictures/graphic.h"
#include "platform/geometry.h"
#include "toolkit/canvas.h"

namespace pictures {

// A picture's size at a scale of numerator / denominator, rounded to whole pixels.
platform::Size scaledSize(const TGraphic& graphic, int numerator, int denominator);

// Draws `graphic` scaled by numerator / denominator from the canvas's origin with bilinear
// smoothing, as a browser enlarges an <img>: each pixel of the result is sampled at its centre.
// Only the part the canvas's clip shows is computed. A transparent picture's left-out pixels stay
// out and its edges blend with what lies beneath.
void drawSmoothlyScaled(TGraphic& graphic, toolkit::Canvas& canvas, int numerator, int denominator);

}  // namespace pictures
