#pragma once

#include <cstdint>
#include <vector>

#include "toolkit/contract_names.h"

namespace toolkit {

// A rendered glyph: coverage 0..255, one byte a pixel, `width` bytes a row. `left` is the
// offset of its first column from the pen, `top` the height of its first row above the baseline.
struct GlyphImage {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
  int advance = 0;
  std::vector<std::uint8_t> coverage;

  std::uint8_t at(int x, int y) const {
    return coverage[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                    static_cast<std::size_t>(x)];
  }
};

}  // namespace toolkit
