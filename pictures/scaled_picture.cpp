/*
 * Scales on the first draw, then reuses even an empty result, ignoring later sizes, until reset()
 * clears it.
 */
#include "pictures/scaled_picture.h"

namespace pictures {

void ScaledPicture::draw(TGraphic& graphic, toolkit::Canvas& canvas, const platform::Rect& shown,
                         int numerator, int denominator) {
  if (!pixels_) pixels_ = smoothlyScaledPart(graphic, shown, numerator, denominator);
  drawScaledPixels(*pixels_, canvas);
}

}  // namespace pictures
