/*
 * Renders single rows of a picture by sliding its origin over surfaces one pixel high.
 */
#include "pictures/picture_rows.h"

#include <algorithm>
#include <new>

namespace pictures {

PictureRows::PictureRows(TGraphic& graphic, int left, int width)
    : graphic_(graphic), left_(left), overBlack_(width, 1) {
  if (overBlack_.width() != width) throw std::bad_alloc();
  if (graphic.transparent()) {
    overWhite_.resize(width, 1);
    if (overWhite_.width() != width) throw std::bad_alloc();
  }
}

void PictureRows::draw(int y) {
  drawOver(overBlack_, platform::clBlack, y);
  if (graphic_.transparent()) drawOver(overWhite_, platform::clWhite, y);
}

void PictureRows::drawOver(platform::PixelSurface& row, platform::Color background, int y) {
  // Refilled for each row, since pixels the picture leaves out would otherwise still show the row
  // before.
  std::fill(row.row(0), row.row(0) + row.width(), background);
  toolkit::Canvas target(row);
  // With left 10 and y 3 the origin is (-10, -3), so picture pixel (10, 3) lands at (0, 0).
  toolkit::Canvas shifted = target.child({-left_, -y, graphic_.width(), graphic_.height()});
  graphic_.draw(shifted, 0, 0);
}

}  // namespace pictures
