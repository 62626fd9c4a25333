/*
 * Turns the visible part of a picture into scaled pixels and puts them on a canvas.
 * smoothlyScaledPart clips the request to the scaled picture, builds one filter per axis and lets
 * scaleInTwoPasses fill the buffers. drawScaledPixels then copies or blends them, depending on
 * whether coverage is empty.
 */
#include "pictures/smooth_scaling.h"

#include <algorithm>
#include <cstdint>

#include "pictures/picture_rows.h"
#include "pictures/scale_filter.h"
#include "pictures/two_pass_scaling.h"
#include "platform/os/page_advice.h"

namespace pictures {

using platform::Color;
using platform::Rect;
using toolkit::Canvas;

platform::Size scaledSize(const TGraphic& graphic, int numerator, int denominator) {
  return {platform::scaleRounded(graphic.width(), numerator, denominator),
          platform::scaleRounded(graphic.height(), numerator, denominator)};
}

ScaledPixels smoothlyScaledPart(TGraphic& graphic, const Rect& area, int numerator,
                                int denominator) {
  ScaledPixels result;
  if (graphic.empty() || numerator <= 0 || denominator <= 0) return result;
  const platform::Size size = scaledSize(graphic, numerator, denominator);
  result.area = area.intersected({0, 0, size.width, size.height});
  if (result.area.empty()) return result;
  const Rect& shown = result.area;
  ScaleFilter columns(shown.left, shown.right(), graphic.width(), numerator, denominator);
  ScaleFilter rows(shown.top, shown.bottom(), graphic.height(), numerator, denominator);
  // The rows are read as the picture's, the columns from the first one the filter reads.
  const int left = columns.lowest();
  // lowest() has to be read before this shift. Afterwards highest() is the width of the strip to
  // read, not a source column: columns [40, 60) become [0, 20).
  columns.shiftSource(left);
  PictureRows source(graphic, left, columns.highest());

  const std::size_t count = static_cast<std::size_t>(shown.width) * shown.height;
  result.colours.resize(count);
  platform::prefaultForWriting(result.colours.data(), count * sizeof(Color));
  // Sized only for a transparent picture, because scaleInTwoPasses also picks its row writer by
  // whether this vector is empty.
  if (graphic.transparent()) result.coverage.resize(count);
  scaleInTwoPasses(source, columns, rows, result);
  return result;
}

void drawScaledPixels(const ScaledPixels& pixels, Canvas& canvas) {
  const Rect& area = pixels.area;
  if (area.empty()) return;
  if (pixels.coverage.empty()) {
    canvas.drawPixels(area.left, area.top, pixels.colours.data(), area.width, area.height,
                      area.width);
    return;
  }
  const Rect shown = canvas.clipRect().intersected(area);
  for (int y = shown.top; y < shown.bottom(); ++y)
    for (int x = shown.left; x < shown.right(); ++x) {
      // The buffer starts at the area's corner, not the canvas's origin: with an area at 10, 5 and
      // 100 wide, pixel 12, 6 is entry 102.
      const std::size_t at = static_cast<std::size_t>(y - area.top) * area.width + (x - area.left);
      canvas.blendPixel(x, y, pixels.colours[at], pixels.coverage[at]);
    }
}

void drawSmoothlyScaled(TGraphic& graphic, Canvas& canvas, int numerator, int denominator) {
  drawScaledPixels(smoothlyScaledPart(graphic, canvas.clipRect(), numerator, denominator), canvas);
}

}  // namespace pictures
