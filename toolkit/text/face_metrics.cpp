#include "toolkit/text/face_metrics.h"

#include <algorithm>

#include FT_TRUETYPE_TABLES_H

namespace toolkit {
namespace {

int roundPixels(FT_Pos value) {
  return static_cast<int>((value + 32) >> 6);
}
int ceilPixels(FT_Pos value) {
  return static_cast<int>((value + 63) >> 6);
}

// The OS/2 average width when the font has one, else half the widest advance.
int scaledAverageWidth(FT_Face face) {
  const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 == nullptr || os2->xAvgCharWidth <= 0)
    return std::max(1, roundPixels(face->size->metrics.max_advance) / 2);
  return std::max(1, roundPixels(FT_MulFix(os2->xAvgCharWidth, face->size->metrics.x_scale)));
}

// Places the underline from the font's design, keeping it inside the descent.
void placeScaledUnderline(FT_Face face, FaceMetrics& m) {
  const FT_Fixed yScale = face->size->metrics.y_scale;
  const FT_Pos thickness = FT_MulFix(face->underline_thickness, yScale);
  const FT_Pos centreBelowBaseline = -FT_MulFix(face->underline_position, yScale);
  m.underlineThickness = std::max(1, roundPixels(thickness));
  const int offset = std::max(1, roundPixels(centreBelowBaseline - thickness / 2));
  m.underlineOffset = std::min(offset, std::max(0, m.descent - m.underlineThickness));
}

FaceMetrics measureScalable(FT_Face face) {
  const FT_Size_Metrics& size = face->size->metrics;
  FaceMetrics m;
  m.characterHeight = static_cast<int>(size.y_ppem);
  m.ascent = ceilPixels(FT_MulFix(face->ascender, size.y_scale));
  m.descent = ceilPixels(-FT_MulFix(face->descender, size.y_scale));
  m.averageCharWidth = scaledAverageWidth(face);
  placeScaledUnderline(face, m);
  return m;
}

// A bitmap strike: its header gives ascent and cell height; the underline is the row below the
// one under the baseline, as the classic system fonts draw it.
FaceMetrics measureFixed(FT_Face face) {
  const FT_Size_Metrics& size = face->size->metrics;
  const FT_Bitmap_Size& strike = face->available_sizes[0];
  FaceMetrics m;
  m.characterHeight = roundPixels(strike.y_ppem);
  m.ascent = roundPixels(size.ascender);
  m.descent = strike.height - m.ascent;
  m.averageCharWidth = std::max<int>(1, strike.width);
  m.underlineThickness = 1;
  m.underlineOffset = std::min(1, std::max(0, m.descent - 1));
  return m;
}

}  // namespace

FaceMetrics measureFace(FT_Face face) {
  return FT_IS_SCALABLE(face) ? measureScalable(face) : measureFixed(face);
}

}  // namespace toolkit
