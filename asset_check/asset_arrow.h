#pragma once

#include "asset_check/asset_catalogue.h"

namespace asset_check {

inline constexpr int kArrowWidth = 17;
inline constexpr int kArrowHeight = 15;

// Whether the page-arrow picture `drawing` has a black pixel at `column`, `row` (from the
// top-left corner); every other pixel is white. The forward picture has two solid triangles
// pointing right: row r from 1 to 13 has k = 7 − |r − 7| black pixels from column 1 and k from
// column 9. The back picture is its mirror image.
bool arrowPixelIsBlack(FixedDrawing drawing, int column, int row);

}  // namespace asset_check
