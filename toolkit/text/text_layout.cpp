/*
 * Turns a line of text into glyphs with pen positions, each starting where the one before ends,
 * and can then squeeze the finished line to a given width.
 */
#include "toolkit/text/text_layout.h"

#include "toolkit/text/visible_text.h"

namespace toolkit {
namespace {

// Tab stops stand every eight average character widths from the start of the line.
int nextTabStop(const FontFace& face, int pen) {
  const int tabWidth = 8 * face.metrics().averageCharWidth;
  // With an average width of 6 the stops are 48 apart: pen 50 goes to 96, and so does pen 48, so a
  // tab always advances.
  return (pen / tabWidth + 1) * tabWidth;
}

}  // namespace

LineLayout layOutLine(FontFace& face, std::string_view text, TextFlags flags) {
  LineLayout line;
  int pen = 0;
  for (const VisibleChar& c : visibleChars(text, flags.prefix)) {
    PlacedGlyph placed{nullptr, pen, 0, c.underlined};
    if (flags.expandTabs && c.code == U'\t') {
      placed.advance = nextTabStop(face, pen) - pen;
    } else {
      placed.image = &face.glyph(c.code);
      placed.advance = placed.image->advance;
    }
    pen += placed.advance;
    line.glyphs.push_back(placed);
  }
  line.width = pen;
  return line;
}

void fitLine(LineLayout& line, int width) {
  if (line.width <= width) return;
  const auto fitted = [&](int x) {
    return static_cast<int>(static_cast<long long>(x) * width / line.width);
  };
  for (PlacedGlyph& placed : line.glyphs) {
    // Scaling both edges, not the advance, keeps neighbours touching: advances 5, 5, 5 fitted from
    // 15 to 10 become 3, 3, 4.
    const int end = fitted(placed.x + placed.advance);
    placed.x = fitted(placed.x);
    placed.advance = end - placed.x;
  }
  line.width = width;
}

}  // namespace toolkit
