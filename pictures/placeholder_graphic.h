#pragma once

#include <cstdint>
#include <span>

#include "pictures/graphic.h"

namespace pictures {

// A picture of a kind the platform knows by name but does not draw (icons and metafiles).
// Loading accepts any payload; the picture is empty, draws nothing and ignores transparency,
// so its control shows what lies beneath it.
class TPlaceholderGraphic : public TGraphic {
 public:
  void loadFromPayload(std::span<const std::uint8_t>) {}

  int width() const override { return 0; }
  int height() const override { return 0; }
  bool empty() const override { return true; }
  void draw(toolkit::Canvas&, int, int) override {}
  void setTransparent(bool) override {}
};

}  // namespace pictures
