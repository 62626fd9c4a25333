#pragma once

#include <string_view>
#include <vector>

#include "toolkit/contract_names.h"
#include "toolkit/text/font_face.h"
#include "toolkit/text/text_flags.h"

namespace toolkit {

// One shown character of a line: its glyph (none for an expanded tab), its pen position from the
// start of the line and the room it takes.
struct PlacedGlyph {
  const GlyphImage* image = nullptr;
  int x = 0;
  int advance = 0;
  bool underlined = false;
};

struct LineLayout {
  std::vector<PlacedGlyph> glyphs;
  int width = 0;
};

// Places the characters of UTF-8 `text` on one line in `face`. Measuring and drawing both use it,
// so a text measures exactly as wide as it is drawn.
LineLayout layOutLine(FontFace& face, std::string_view text, TextFlags flags);

// Moves the glyphs of a line wider than `width` pixels closer, in proportion to their places,
// so that the line is `width` wide.
void fitLine(LineLayout& line, int width);

}  // namespace toolkit
