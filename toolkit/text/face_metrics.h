#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H
#include "toolkit/contract_names.h"

namespace toolkit {

// The measures of a face at its selected size, in whole pixels.
struct FaceMetrics {
  int characterHeight = 0;  // the em size
  int ascent = 0;           // rows above the baseline, rounded up
  int descent = 0;          // rows below the baseline, rounded up
  int averageCharWidth = 0;
  int underlineOffset = 0;  // rows from the baseline to the top of an underline
  int underlineThickness = 1;
};

// Measures `face`, whose size has been selected: a bitmap face by its strike's header, a scalable
// one by its design metrics scaled to the pixel size.
FaceMetrics measureFace(FT_Face face);

}  // namespace toolkit
