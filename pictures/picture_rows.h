#pragma once

#include "pictures/graphic.h"
#include "platform/pixel_surface.h"

namespace pictures {

// The rows of a picture's columns [left, left + width), drawn one at a time as a scaling reads
// them, so that no more than a row is ever held: over black, and for a transparent picture over
// white as well (where the two differ, the picture leaves the pixel out). Any picture draws
// itself this way, cut by the canvas; a JPEG picture is decoded at the first row.
class PictureRows {
 public:
  PictureRows(TGraphic& graphic, int left, int width);

  // Draws row y; overBlack() and overWhite() then hold it.
  void draw(int y);
  const platform::Color* overBlack() const { return overBlack_.row(0); }
  // Null for an opaque picture.
  const platform::Color* overWhite() const {
    return graphic_.transparent() ? overWhite_.row(0) : nullptr;
  }

 private:
  void drawOver(platform::PixelSurface& row, platform::Color background, int y);

  TGraphic& graphic_;
  int left_;
  platform::PixelSurface overBlack_;
  platform::PixelSurface overWhite_;
};

}  // namespace pictures
