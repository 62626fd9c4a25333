/*
 * Measures and paints single lines of text. Both paths go through layOut, which places the glyphs
 * and, for an enlarged font, limits the line's width, so the measured extent matches the drawing.
 */
#include "toolkit/text/text_renderer.h"

#include "toolkit/text/face_store.h"
#include "toolkit/text/text_layout.h"

namespace toolkit {
namespace {

void drawGlyph(Canvas& canvas, int penX, int baselineY, const GlyphImage& image, Color color) {
  // `top` counts upwards from the baseline while y grows downwards, hence the subtraction.
  const Rect box{penX + image.left, baselineY - image.top, image.width, image.height};
  if (!canvas.isVisible(box)) return;
  for (int row = 0; row < image.height; ++row)
    for (int column = 0; column < image.width; ++column)
      canvas.blendPixel(box.left + column, box.top + row, color, image.at(column, row));
}

void drawUnderline(Canvas& canvas, int penX, int baselineY, int width, const FaceMetrics& metrics,
                   Color color) {
  canvas.fillRect({penX, baselineY + metrics.underlineOffset, width, metrics.underlineThickness},
                  color);
}

// The line as `face` lays it out, kept to the designed width times the window's scale for a font
// enlarged with its window.
LineLayout layOut(const Font& font, FontFace& face, std::string_view text, TextFlags flags) {
  LineLayout line = layOutLine(face, text, flags);
  // A designed height of 0 marks a font that needs no limit on its width.
  if (font.designedHeight == 0) return line;
  Font designed = font;
  designed.height = font.designedHeight;
  designed.designedHeight = 0;
  const long long designedWidth = layOutLine(faceFor(designed), text, flags).width;
  // If the text is 100 wide as designed and the scale is 3/2, a line of 156 is squeezed to 150,
  // while one of 148 stays as it is. The product is formed in long long before dividing, which
  // keeps the rounding to one step.
  fitLine(line, static_cast<int>(designedWidth * font.scaleNumerator / font.scaleDenominator));
  return line;
}

}  // namespace

int textHeight(const Font& font) {
  return faceFor(font).height();
}

Size textExtent(const Font& font, std::string_view text, TextFlags flags) {
  FontFace& face = faceFor(font);
  return {layOut(font, face, text, flags).width, face.height()};
}

void drawText(Canvas& canvas, int x, int y, const Font& font, std::string_view text, Color color,
              TextFlags flags) {
  FontFace& face = faceFor(font);
  const int baselineY = y + face.metrics().ascent;
  for (const PlacedGlyph& placed : layOut(font, face, text, flags).glyphs) {
    // An expanded tab has no image, but it can still carry an underline.
    if (placed.image != nullptr) drawGlyph(canvas, x + placed.x, baselineY, *placed.image, color);
    if (placed.underlined)
      drawUnderline(canvas, x + placed.x, baselineY, placed.advance, face.metrics(), color);
  }
}

}  // namespace toolkit
