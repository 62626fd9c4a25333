/*
 * Works out single pixels of a scaled picture by direct weighting. The constructor draws the
 * graphic at its own size over black and over white; at sums the source pixels with the shares
 * that along gives for each axis, and over blends the result onto a colour.
 */
#include "tests/support/reference_scaling.h"

#include <algorithm>
#include <cmath>

#include "toolkit/canvas.h"

namespace {

platform::PixelSurface drawnOver(pictures::TGraphic& graphic, platform::Color background) {
  platform::PixelSurface surface(graphic.width(), graphic.height(), background);
  toolkit::Canvas canvas(surface);
  graphic.draw(canvas, 0, 0);
  return surface;
}

}  // namespace

// The graphic is needed only during construction; later calls read the two surfaces.
ReferenceScaling::ReferenceScaling(pictures::TGraphic& graphic, double scale)
    : overBlack_(drawnOver(graphic, platform::clBlack)),
      overWhite_(drawnOver(graphic, platform::clWhite)),
      transparent_(graphic.transparent()),
      scale_(scale) {}

// Gives the source pixels that result pixel i draws on along one axis, with shares that sum to 1.
// At scale 2, pixel 1 is centred at 1.5 / 2 - 0.5 = 0.25, so source 0 gets 0.75 and source 1 gets
// 0.25.
std::vector<ReferenceScaling::Weight> ReferenceScaling::along(int i, int length) const {
  if (scale_ >= 1) {
    // The clamp keeps centres near the border on the edge pixel; it needs a length of at least 1.
    const double at = std::clamp((i + 0.5) / scale_ - 0.5, 0.0, length - 1.0);
    const int first = static_cast<int>(std::floor(at));
    const double fraction = at - first;
    return {{first, 1 - fraction}, {std::min(first + 1, length - 1), fraction}};
  }
  // At scale 0.4, pixel 0 covers 0 to 2.5, giving shares of 0.4, 0.4 and 0.2.
  const double from = i / scale_, to = std::min((i + 1) / scale_, static_cast<double>(length));
  // A pixel wholly past the end would have no width to divide by, so it takes the last source
  // pixel.
  if (to <= from) return {{length - 1, 1.0}};
  std::vector<Weight> weights;
  for (int j = static_cast<int>(std::floor(from)); j < to; ++j)
    weights.push_back(
        {j, (std::min(to, j + 1.0) - std::max(from, static_cast<double>(j))) / (to - from)});
  return weights;
}

ReferenceScaling::Sample ReferenceScaling::at(int x, int y) const {
  Sample s;
  for (const Weight& wy : along(y, overBlack_.height()))
    for (const Weight& wx : along(x, overBlack_.width())) {
      const platform::Color p = overBlack_.pixel(wx.index, wy.index);
      // Where the background shows through, the two surfaces differ; a fully drawn pixel is the
      // same on both.
      if (transparent_ && p != overWhite_.pixel(wx.index, wy.index)) continue;
      const double w = wx.share * wy.share;
      s.red += w * platform::redOf(p);
      s.green += w * platform::greenOf(p);
      s.blue += w * platform::blueOf(p);
      s.coverage += w;
    }
  // Turns the sums into the mean of the covered pixels alone, so half-covered red stays 255 with
  // coverage 0.5.
  if (s.coverage > 0) {
    s.red /= s.coverage;
    s.green /= s.coverage;
    s.blue /= s.coverage;
  }
  return s;
}

platform::Color ReferenceScaling::over(int x, int y, platform::Color beneath) const {
  const Sample s = at(x, y);
  const auto mix = [&](double fore, int back) {
    return static_cast<std::uint8_t>(std::lround(fore * s.coverage + back * (1 - s.coverage)));
  };
  return platform::rgb(mix(s.red, platform::redOf(beneath)),
                       mix(s.green, platform::greenOf(beneath)),
                       mix(s.blue, platform::blueOf(beneath)));
}
