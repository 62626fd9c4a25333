#pragma once

#include <optional>

#include "pictures/graphic.h"
#include "pictures/smooth_scaling.h"
#include "platform/geometry.h"
#include "toolkit/canvas.h"

namespace pictures {

// A picture drawn at a scale other than 1: the part of it that shows is scaled once, at its first
// drawing, and kept, as a JPEG picture keeps its decoded bitmap; later drawings copy it.
class ScaledPicture {
 public:
  // Draws `graphic` scaled by numerator / denominator from the canvas's origin, the part within
  // `shown` (canvas coordinates, the same at every call) scaled at the first call. A first
  // drawing that fails (a JPEG picture's decoding error, memory short) keeps nothing.
  void draw(TGraphic& graphic, toolkit::Canvas& canvas, const platform::Rect& shown, int numerator,
            int denominator);

  bool made() const { return pixels_.has_value(); }
  // Forgets the scaled pixels, for a picture or scale that changed.
  void reset() { pixels_.reset(); }

 private:
  std::optional<ScaledPixels> pixels_;
};

}  // namespace pictures
