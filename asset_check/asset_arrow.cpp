/*
 * Computes the black pixels of the arrow pictures by formula, treating the back arrow as the
 * forward one mirrored.
 */
#include "asset_check/asset_arrow.h"

#include <cstdlib>

namespace asset_check {
namespace {

bool forwardArrowIsBlack(int column, int row) {
  if (row < 1 || row > 13) return false;
  // Row 5 gives k = 5, so columns 1 to 5 and 9 to 13 are black.
  const int k = 7 - std::abs(row - 7);
  return (column >= 1 && column < 1 + k) || (column >= 9 && column < 9 + k);
}

}  // namespace

bool arrowPixelIsBlack(FixedDrawing drawing, int column, int row) {
  switch (drawing) {
    case FixedDrawing::ForwardArrow:
      return forwardArrowIsBlack(column, row);
    case FixedDrawing::BackArrow:
      // Column 15 of the back arrow reads column 1 of the forward one.
      return forwardArrowIsBlack(kArrowWidth - 1 - column, row);
    case FixedDrawing::None:
      break;
  }
  return false;
}

}  // namespace asset_check
