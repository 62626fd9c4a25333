#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "toolkit/contract_names.h"
#include "toolkit/text/font.h"
#include "toolkit/text/text_flags.h"

namespace toolkit {

// Breaks UTF-8 `text` into lines that measure at most `maxWidth` in `font`: at every "\n" (a
// "\r\n" counts as one), and between words where the next word would not fit, the spaces at such
// a break being dropped. A word wider than `maxWidth` on its own is cut between characters, each
// piece holding at least one. Every paragraph gives at least one line, an empty text one empty
// line.
std::vector<std::string> wrapText(const Font& font, std::string_view text, int maxWidth,
                                  TextFlags flags = {});

}  // namespace toolkit
