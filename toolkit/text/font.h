#pragma once

#include <string>

#include "platform/color.h"
#include "toolkit/contract_names.h"

namespace toolkit {

// A font as a control holds it. `height` follows the VCL convention: a negative value is the
// character height in pixels (the em size, without internal leading), a positive value the cell
// height (ascent + descent), and 0 the character height of the window font.
//
// A font enlarged with its window for a denser screen remembers the height it was designed with
// and the window's scale: its text is never wider than in the designed height times that scale,
// so that it keeps within rectangles that grow by that scale alone, whatever face and whole-pixel
// advances the enlarged height is drawn with.
struct Font {
  std::string name = "MS Sans Serif";
  int height = -11;
  Color color = clWindowText;
  int designedHeight = 0;  // 0 when the font was not enlarged
  int scaleNumerator = 1;
  int scaleDenominator = 1;
  friend bool operator==(const Font&, const Font&) = default;
};

// `font` at `height`, enlarged with its window by numerator / denominator (on top of any scale
// it already has).
inline Font enlargedWithWindow(Font font, int height, int numerator, int denominator) {
  if (font.designedHeight == 0) {
    font.designedHeight = font.height;
  } else {
    numerator *= font.scaleNumerator;
    denominator *= font.scaleDenominator;
  }
  font.height = height;
  font.scaleNumerator = numerator;
  font.scaleDenominator = denominator;
  return font;
}

}  // namespace toolkit
