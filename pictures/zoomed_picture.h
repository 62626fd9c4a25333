#pragma once

#include "platform/color.h"
#include "platform/pixel_surface.h"
#include "toolkit/canvas.h"

namespace pictures {

// Where a picture is drawn zoomed: view pixels per picture pixel, and the view position of the
// picture's top-left corner (toolkit::ZoomView).
struct ZoomPlacement {
  double scale = 1.0;
  double originX = 0.0;
  double originY = 0.0;
};

// Draws `source` placed by `placement` on the canvas, smoothed at every scale: bilinear where it
// is enlarged, each pixel the average of the picture area it covers where it is reduced. Only
// the canvas's clip is computed; what the picture leaves of it is filled with `background`.
void drawZoomed(const platform::PixelSurface& source, toolkit::Canvas& canvas,
                const ZoomPlacement& placement, platform::Color background);

}  // namespace pictures
