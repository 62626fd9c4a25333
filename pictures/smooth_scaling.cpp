#include "pictures/smooth_scaling.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "pictures/scale_filter.h"

namespace pictures {

namespace {

using platform::Color;
using platform::PixelSurface;
using platform::Rect;
using toolkit::Canvas;

// A pixel's weight in a result pixel is the product of its two axes' weights, in 1/65536.
constexpr std::uint32_t kWholeWeight = ScaleFilter::kWeightUnit * ScaleFilter::kWeightUnit;

// Draws the part `part` of the picture into a surface of that size over `background`.
PixelSurface drawPart(TGraphic& graphic, const Rect& part, Color background) {
  PixelSurface surface(part.width, part.height, background);
  if (surface.width() != part.width || surface.height() != part.height) throw std::bad_alloc();
  Canvas target(surface);
  Canvas shifted = target.child({-part.left, -part.top, graphic.width(), graphic.height()});
  graphic.draw(shifted, 0, 0);
  return surface;
}

// The source pixels of result pixel (i, j): the part drawn over black, and where the picture is
// transparent, the same part drawn over white (where the two differ, the pixel is left out).
struct Source {
  const PixelSurface& overBlack;
  const PixelSurface* overWhite;
  const ScaleFilter& columns;
  const ScaleFilter& rows;

  bool leftOut(int x, int y) const {
    return overWhite != nullptr && overBlack.row(y)[x] != overWhite->row(y)[x];
  }
};

// The colour of result pixel (i, j) and how much of it the picture covers, in 1/65536: each
// channel is the weighted mean of the covered source pixels.
std::pair<Color, std::uint32_t> sample(const Source& s, int i, int j) {
  std::uint32_t coverage = 0;
  std::uint64_t sums[3] = {0, 0, 0};
  for (int b = 0; b < s.rows.count(j); ++b) {
    const int y = s.rows.first(j) + b;
    const std::uint32_t wy = static_cast<std::uint32_t>(s.rows.weight(j, b));
    for (int a = 0; a < s.columns.count(i); ++a) {
      const int x = s.columns.first(i) + a;
      const std::uint32_t w = wy * static_cast<std::uint32_t>(s.columns.weight(i, a));
      if (w == 0 || s.leftOut(x, y)) continue;
      const Color p = s.overBlack.row(y)[x];
      coverage += w;
      for (int c = 0; c < 3; ++c) sums[c] += ((p >> (16 - 8 * c)) & 0xFFu) * std::uint64_t{w};
    }
  }
  if (coverage == 0) return {0, 0};
  // A wholly covered pixel rounds to the nearest level; a partly covered one takes the mean.
  const auto channel = [&](int c) {
    return static_cast<std::uint8_t>(coverage == kWholeWeight ? (sums[c] + kWholeWeight / 2) >> 16
                                                              : sums[c] / coverage);
  };
  return {platform::rgb(channel(0), channel(1), channel(2)), coverage};
}

}  // namespace

platform::Size scaledSize(const TGraphic& graphic, int numerator, int denominator) {
  return {platform::scaleRounded(graphic.width(), numerator, denominator),
          platform::scaleRounded(graphic.height(), numerator, denominator)};
}

ScaledPixels smoothlyScaledPart(TGraphic& graphic, const Rect& area, int numerator,
                                int denominator) {
  ScaledPixels result;
  if (graphic.empty() || numerator <= 0 || denominator <= 0) return result;
  const platform::Size size = scaledSize(graphic, numerator, denominator);
  result.area = area.intersected({0, 0, size.width, size.height});
  if (result.area.empty()) return result;
  const Rect& shown = result.area;
  ScaleFilter columns(shown.left, shown.right(), graphic.width(), numerator, denominator);
  ScaleFilter rows(shown.top, shown.bottom(), graphic.height(), numerator, denominator);
  const Rect part{columns.lowest(), rows.lowest(), columns.highest() - columns.lowest(),
                  rows.highest() - rows.lowest()};
  columns.shiftSource(part.left);
  rows.shiftSource(part.top);

  const PixelSurface overBlack = drawPart(graphic, part, platform::clBlack);
  PixelSurface overWhite;
  if (graphic.transparent()) overWhite = drawPart(graphic, part, platform::clWhite);
  const Source source{overBlack, graphic.transparent() ? &overWhite : nullptr, columns, rows};

  const std::size_t count = static_cast<std::size_t>(shown.width) * shown.height;
  result.colours.resize(count);
  if (graphic.transparent()) result.coverage.resize(count);
  for (int j = 0; j < shown.height; ++j)
    for (int i = 0; i < shown.width; ++i) {
      const auto [colour, coverage] = sample(source, i, j);
      const std::size_t at = static_cast<std::size_t>(j) * shown.width + i;
      result.colours[at] = colour;
      if (!result.coverage.empty())
        result.coverage[at] = static_cast<std::uint8_t>(std::min(255u, coverage >> 8));
    }
  return result;
}

void drawScaledPixels(const ScaledPixels& pixels, Canvas& canvas) {
  const Rect& area = pixels.area;
  if (area.empty()) return;
  if (pixels.coverage.empty()) {
    canvas.drawPixels(area.left, area.top, pixels.colours.data(), area.width, area.height,
                      area.width);
    return;
  }
  const Rect shown = canvas.clipRect().intersected(area);
  for (int y = shown.top; y < shown.bottom(); ++y)
    for (int x = shown.left; x < shown.right(); ++x) {
      const std::size_t at = static_cast<std::size_t>(y - area.top) * area.width + (x - area.left);
      canvas.blendPixel(x, y, pixels.colours[at], pixels.coverage[at]);
    }
}

void drawSmoothlyScaled(TGraphic& graphic, Canvas& canvas, int numerator, int denominator) {
  drawScaledPixels(smoothlyScaledPart(graphic, canvas.clipRect(), numerator, denominator), canvas);
}

}  // namespace pictures
