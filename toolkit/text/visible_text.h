#pragma once

#include <string_view>
#include <vector>

#include "toolkit/contract_names.h"

namespace toolkit {

// One character that is shown, and whether the ampersand rule underlines it.
struct VisibleChar {
  char32_t code = 0;
  bool underlined = false;
  friend bool operator==(const VisibleChar&, const VisibleChar&) = default;
};

// The characters of UTF-8 `text` that are shown. With `prefix`, a single "&" is dropped and
// underlines the character after it, "&&" shows one "&", and a trailing "&" shows nothing.
std::vector<VisibleChar> visibleChars(std::string_view text, bool prefix);

}  // namespace toolkit
