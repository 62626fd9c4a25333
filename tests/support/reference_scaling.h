#pragma once

#include "pictures/graphic.h"
#include "platform/pixel_surface.h"

// A picture scaled the plain way, in floating point, to hold the drawing code to: each pixel of
// the result sampled at its centre between the four nearest source pixels when enlarging, the mean
// of the source area it covers when shrinking; a transparent picture's left-out pixels count as
// uncovered, and its colour comes from the covered ones alone.
class ReferenceScaling {
 public:
  ReferenceScaling(pictures::TGraphic& graphic, double scale);

  struct Sample {
    double red = 0, green = 0, blue = 0;
    double coverage = 0;  // 0..1
  };
  // The pixel (x, y) of the scaled picture.
  Sample at(int x, int y) const;
  // That pixel drawn over `beneath`.
  platform::Color over(int x, int y, platform::Color beneath) const;

 private:
  struct Weight {
    int index;
    double share;
  };
  std::vector<Weight> along(int i, int length) const;

  platform::PixelSurface overBlack_;
  platform::PixelSurface overWhite_;
  bool transparent_;
  double scale_;
};
