#include "toolkit/error_icon.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace toolkit {

namespace {

// Each pixel is sampled on a grid of kSamples × kSamples points.
constexpr int kSamples = 4;

// The icon's colour at `px`, `py` in units of the icon's size (0..1 across), or none outside it.
std::optional<Color> iconColorAt(double px, double py) {
  const double dx = px - 0.5;
  const double dy = py - 0.5;
  const double r = std::hypot(dx, dy);
  if (r > 0.48) return std::nullopt;
  if (r > 0.44) return errorIconRim;
  // The cross: two strokes along the diagonals, each 0.125 wide, reaching 0.19 from the centre.
  const double halfStroke = 0.0625;
  const double reach = 0.19;
  const bool onStroke = std::abs(dx - dy) / std::sqrt(2.0) <= halfStroke ||
                        std::abs(dx + dy) / std::sqrt(2.0) <= halfStroke;
  if (onStroke && std::abs(dx) <= reach + halfStroke && std::abs(dy) <= reach + halfStroke)
    return errorIconCross;
  return errorIconRed;
}

}  // namespace

void drawErrorIcon(Canvas& canvas, int x, int y, int size) {
  if (size <= 0) return;
  for (int row = 0; row < size; ++row) {
    for (int column = 0; column < size; ++column) {
      int covered = 0;
      unsigned red = 0, green = 0, blue = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double px = (column + (sx + 0.5) / kSamples) / size;
          const double py = (row + (sy + 0.5) / kSamples) / size;
          if (const auto c = iconColorAt(px, py)) {
            ++covered;
            red += redOf(*c);
            green += greenOf(*c);
            blue += blueOf(*c);
          }
        }
      }
      if (covered == 0) continue;
      const auto mean = [covered](unsigned sum) {
        return static_cast<std::uint8_t>((sum + covered / 2) / covered);
      };
      const auto coverage = static_cast<std::uint8_t>((covered * 255 + kSamples * kSamples / 2) /
                                                      (kSamples * kSamples));
      canvas.blendPixel(x + column, y + row, rgb(mean(red), mean(green), mean(blue)), coverage);
    }
  }
}

void TErrorIcon::paint(Canvas& canvas) {
  drawErrorIcon(canvas, 0, 0, std::min(width(), height()));
}

}  // namespace toolkit
