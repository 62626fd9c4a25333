#include "pictures/smooth_scaling.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/geometry.h"

namespace pictures {

namespace {

using platform::Color;
using platform::PixelSurface;
using platform::Rect;
using toolkit::Canvas;

// Where one pixel of the result samples the picture along one axis: the two source pixels and
// the weight of the second, 0..256.
struct Tap {
  int first;
  int second;
  int weight;
};

// The taps of the result's pixels [from, to) along an axis of `sourceLength` pixels, sampled at
// each pixel's centre: (i + 1/2) · d / n − 1/2, kept inside the picture.
std::vector<Tap> tapsAlong(int from, int to, int sourceLength, int numerator, int denominator) {
  std::vector<Tap> taps;
  taps.reserve(static_cast<std::size_t>(to - from));
  for (int i = from; i < to; ++i) {
    // In 1/256 of a source pixel.
    const std::int64_t position =
        (static_cast<std::int64_t>(2 * i + 1) * denominator * 256) / (2 * numerator) - 128;
    int first = static_cast<int>(position >> 8);
    int weight = static_cast<int>(position & 255);
    if (position < 0) {
      first = 0;
      weight = 0;
    }
    if (first >= sourceLength - 1) {
      first = sourceLength - 1;
      weight = 0;
    }
    const int second = std::min(first + 1, sourceLength - 1);
    taps.push_back({first, second, weight});
  }
  return taps;
}

// The source pixels [first, last) that the taps sample.
std::pair<int, int> sourceSpan(const std::vector<Tap>& taps) {
  return {taps.front().first, taps.back().second + 1};
}

// The taps made relative to the source pixel `from`.
std::vector<Tap> relativeTo(std::vector<Tap> taps, int from) {
  for (Tap& t : taps) {
    t.first -= from;
    t.second -= from;
  }
  return taps;
}

std::uint32_t mix(std::uint32_t a, std::uint32_t b, int weight) {
  return (a * static_cast<std::uint32_t>(256 - weight) + b * static_cast<std::uint32_t>(weight));
}

// Channel `shift` of four pixels mixed by the two weights, in 1/65536.
std::uint32_t bilinear(Color p00, Color p01, Color p10, Color p11, int wx, int wy, int shift) {
  const auto c = [shift](Color p) { return (p >> shift) & 0xFFu; };
  return mix(mix(c(p00), c(p01), wx), mix(c(p10), c(p11), wx), wy);
}

Color sampleOpaque(const PixelSurface& s, const Tap& x, const Tap& y) {
  const Color p00 = s.row(y.first)[x.first], p01 = s.row(y.first)[x.second];
  const Color p10 = s.row(y.second)[x.first], p11 = s.row(y.second)[x.second];
  Color out = 0;
  for (int shift = 0; shift <= 16; shift += 8)
    out |= ((bilinear(p00, p01, p10, p11, x.weight, y.weight, shift) + 32768) >> 16) << shift;
  return out;
}

// A picture drawn once over black and once over white: where the two differ, the picture left
// the pixel out.
bool leftOut(const PixelSurface& overBlack, const PixelSurface& overWhite, int x, int y) {
  return overBlack.row(y)[x] != overWhite.row(y)[x];
}

// Blends the transparent picture's sample over the canvas pixel at (cx, cy): colour and coverage
// are mixed from the four source pixels, the left-out ones counting as uncovered.
void blendTransparent(Canvas& canvas, int cx, int cy, const PixelSurface& overBlack,
                      const PixelSurface& overWhite, const Tap& x, const Tap& y) {
  const int xs[4] = {x.first, x.second, x.first, x.second};
  const int ys[4] = {y.first, y.first, y.second, y.second};
  const int weights[4] = {(256 - x.weight) * (256 - y.weight), x.weight * (256 - y.weight),
                          (256 - x.weight) * y.weight, x.weight * y.weight};
  std::uint32_t coverage = 0;
  std::uint32_t sums[3] = {0, 0, 0};
  for (int i = 0; i < 4; ++i) {
    if (weights[i] == 0 || leftOut(overBlack, overWhite, xs[i], ys[i])) continue;
    const Color p = overBlack.row(ys[i])[xs[i]];
    coverage += static_cast<std::uint32_t>(weights[i]);
    for (int c = 0; c < 3; ++c)
      sums[c] += ((p >> (16 - 8 * c)) & 0xFFu) * static_cast<std::uint32_t>(weights[i]);
  }
  if (coverage == 0) return;
  const Color colour = platform::rgb(static_cast<std::uint8_t>(sums[0] / coverage),
                                     static_cast<std::uint8_t>(sums[1] / coverage),
                                     static_cast<std::uint8_t>(sums[2] / coverage));
  canvas.blendPixel(cx, cy, colour, static_cast<std::uint8_t>(std::min(255u, coverage >> 8)));
}

// Draws the part [sourceX, sourceY, width × height] of the picture into a surface of that size
// over `background`.
PixelSurface drawPart(TGraphic& graphic, const Rect& part, Color background) {
  PixelSurface surface(part.width, part.height, background);
  Canvas target(surface);
  Canvas shifted = target.child({-part.left, -part.top, graphic.width(), graphic.height()});
  graphic.draw(shifted, 0, 0);
  return surface;
}

}  // namespace

platform::Size scaledSize(const TGraphic& graphic, int numerator, int denominator) {
  return {platform::scaleRounded(graphic.width(), numerator, denominator),
          platform::scaleRounded(graphic.height(), numerator, denominator)};
}

void drawSmoothlyScaled(TGraphic& graphic, Canvas& canvas, int numerator, int denominator) {
  if (graphic.empty() || numerator <= 0 || denominator <= 0) return;
  const platform::Size size = scaledSize(graphic, numerator, denominator);
  const Rect shown = canvas.clipRect().intersected({0, 0, size.width, size.height});
  if (shown.empty()) return;
  const std::vector<Tap> columns =
      tapsAlong(shown.left, shown.right(), graphic.width(), numerator, denominator);
  const std::vector<Tap> rows =
      tapsAlong(shown.top, shown.bottom(), graphic.height(), numerator, denominator);
  const auto [left, right] = sourceSpan(columns);
  const auto [top, bottom] = sourceSpan(rows);
  const Rect part{left, top, right - left, bottom - top};
  const std::vector<Tap> xs = relativeTo(columns, left);
  const std::vector<Tap> ys = relativeTo(rows, top);

  const PixelSurface overBlack = drawPart(graphic, part, platform::clBlack);
  if (graphic.transparent()) {
    const PixelSurface overWhite = drawPart(graphic, part, platform::clWhite);
    for (int j = 0; j < shown.height; ++j)
      for (int i = 0; i < shown.width; ++i)
        blendTransparent(canvas, shown.left + i, shown.top + j, overBlack, overWhite, xs[i], ys[j]);
    return;
  }
  std::vector<Color> line(static_cast<std::size_t>(shown.width));
  for (int j = 0; j < shown.height; ++j) {
    for (int i = 0; i < shown.width; ++i) line[i] = sampleOpaque(overBlack, xs[i], ys[j]);
    canvas.drawPixels(shown.left, shown.top + j, line.data(), shown.width, 1, shown.width);
  }
}

}  // namespace pictures
