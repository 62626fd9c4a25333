#pragma once

#include <string_view>

#include "platform/color.h"
#include "platform/geometry.h"
#include "toolkit/canvas.h"
#include "toolkit/contract_names.h"
#include "toolkit/text/font.h"
#include "toolkit/text/text_flags.h"

namespace toolkit {

// The height of a line of text in `font`: the ascent plus the descent of its face, which is also
// the height of the text "0".
int textHeight(const Font& font);

// The room one line of UTF-8 `text` takes when drawn with the same font and flags: the sum of the
// advances of its shown characters, and textHeight(font). Empty text is 0 wide.
Size textExtent(const Font& font, std::string_view text, TextFlags flags);

// Draws one line of UTF-8 `text` in `color`, the top-left corner of its cell at x, y. Only the
// glyphs (and the underline of a prefixed character) are painted; the background is left as it is.
void drawText(Canvas& canvas, int x, int y, const Font& font, std::string_view text, Color color,
              TextFlags flags);

}  // namespace toolkit
