#pragma once

#include "toolkit/contract_names.h"

namespace toolkit {

// How a line of text is turned into glyphs.
struct TextFlags {
  // A tab moves the pen to the next multiple of eight average character widths.
  bool expandTabs = false;
  // "&" is not shown and underlines the character after it; "&&" shows one "&".
  bool prefix = false;
};

}  // namespace toolkit
