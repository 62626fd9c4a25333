#pragma once

#include <cstdint>
#include <vector>

#include "pictures/graphic.h"
#include "pictures/pixel_buffer.h"
#include "platform/geometry.h"
#include "toolkit/canvas.h"

namespace pictures {

// A picture's size at a scale of numerator / denominator, rounded to whole pixels.
platform::Size scaledSize(const TGraphic& graphic, int numerator, int denominator);

// A part of a scaled picture, ready to be drawn again and again: its rectangle in the scaled
// picture's coordinates, each pixel's colour and, for a transparent picture, how much of the
// pixel the picture covers (0..255; empty for an opaque picture, which covers every pixel).
struct ScaledPixels {
  platform::Rect area;
  PixelBuffer colours;
  std::vector<std::uint8_t> coverage;
};

// The part `area` of `graphic` scaled by numerator / denominator, smoothed: bilinear when
// enlarging, as a browser enlarges an <img> (each pixel sampled at its centre), the average of the
// area each pixel covers when shrinking. A transparent picture's left-out pixels stay out and its
// edges are partly covered, their colour from the picture's own pixels alone. A JPEG picture is
// decoded here if it was not yet.
ScaledPixels smoothlyScaledPart(TGraphic& graphic, const platform::Rect& area, int numerator,
                                int denominator);

// Draws the scaled pixels at their place from the canvas's origin, within its clip.
void drawScaledPixels(const ScaledPixels& pixels, toolkit::Canvas& canvas);

// Draws `graphic` scaled by numerator / denominator from the canvas's origin, smoothed as
// smoothlyScaledPart says. Only the part the canvas's clip shows is computed.
void drawSmoothlyScaled(TGraphic& graphic, toolkit::Canvas& canvas, int numerator, int denominator);

}  // namespace pictures
