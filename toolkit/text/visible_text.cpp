/*
 * Decodes the text and applies the ampersand rule from left to right, each "&" consuming the
 * character after it: "&A&&B" shows an underlined A, a plain "&" and B.
 */
#include "toolkit/text/visible_text.h"

#include "platform/utf8.h"

namespace toolkit {

std::vector<VisibleChar> visibleChars(std::string_view text, bool prefix) {
  const std::u32string codes = decodeUtf8(text);
  std::vector<VisibleChar> shown;
  shown.reserve(codes.size());
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (!prefix || codes[i] != U'&') {
      shown.push_back({codes[i], false});
      continue;
    }
    if (++i == codes.size()) break;  // a trailing "&" shows nothing
    shown.push_back({codes[i], codes[i] != U'&'});
  }
  return shown;
}

}  // namespace toolkit
