#include "pictures/zoomed_picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace pictures {

namespace {

using platform::Color;
using platform::PixelSurface;
using platform::Rect;

// The source pixels one view pixel takes along an axis, from `first` on, with weights in
// 1/256 that sum to 256.
struct Taps {
  int first = 0;
  int count = 0;
  std::uint16_t weight[2] = {256, 0};  // enlarged: the two neighbours
  std::vector<std::uint16_t> area;     // reduced: every source pixel covered
};

// Bilinear taps of view pixel `i`, sampled at its centre, kept inside the picture.
Taps enlargingTaps(int i, double origin, double scale, int length) {
  const double at = (i + 0.5 - origin) / scale - 0.5;
  if (at <= 0) return {0, 1, {256, 0}, {}};
  const int first = static_cast<int>(at);
  if (first >= length - 1) return {length - 1, 1, {256, 0}, {}};
  const int w = static_cast<int>(std::lround((at - first) * 256));
  return {first, 2, {static_cast<std::uint16_t>(256 - w), static_cast<std::uint16_t>(w)}, {}};
}

// Area taps of view pixel `i`: the source pixels its footprint covers, each by its share.
Taps reducingTaps(int i, double origin, double scale, int length) {
  const double from = std::clamp((i - origin) / scale, 0.0, static_cast<double>(length));
  const double to = std::clamp((i + 1 - origin) / scale, from, static_cast<double>(length));
  Taps t;
  t.first = std::min(static_cast<int>(from), length - 1);
  const int last = std::max(t.first, std::min(static_cast<int>(std::ceil(to)) - 1, length - 1));
  t.count = last - t.first + 1;
  const double span = std::max(to - from, 1e-9);
  int sum = 0;
  for (int k = t.first; k <= last; ++k) {
    const double share = (std::min(to, k + 1.0) - std::max(from, static_cast<double>(k))) / span;
    const int w = static_cast<int>(std::lround(std::max(share, 0.0) * 256));
    t.area.push_back(static_cast<std::uint16_t>(w));
    sum += w;
  }
  // Rounding leftovers go to the largest share, so that a flat picture stays flat.
  auto largest = std::max_element(t.area.begin(), t.area.end());
  *largest = static_cast<std::uint16_t>(*largest + 256 - sum);
  return t;
}

const std::uint16_t* weightsOf(const Taps& t) {
  return t.area.empty() ? t.weight : t.area.data();
}

std::vector<Taps> tapsAlong(int from, int to, double origin, double scale, int length) {
  std::vector<Taps> taps;
  taps.reserve(static_cast<std::size_t>(std::max(to - from, 0)));
  for (int i = from; i < to; ++i)
    taps.push_back(scale >= 1 ? enlargingTaps(i, origin, scale, length)
                              : reducingTaps(i, origin, scale, length));
  return taps;
}

// a and b mixed, b by w / 256, all three channels at once.
inline Color lerp(Color a, Color b, std::uint32_t w) {
  const std::uint32_t v = 256 - w;
  const std::uint32_t rb = ((a & 0xFF00FFu) * v + (b & 0xFF00FFu) * w + 0x800080u) >> 8;
  const std::uint32_t g = ((a & 0x00FF00u) * v + (b & 0x00FF00u) * w + 0x008000u) >> 8;
  return (rb & 0xFF00FFu) | (g & 0x00FF00u);
}

// Σ weight · pixel over three taps or more, channel by channel.
Color areaSum(const Color* pixels, const std::uint16_t* weights, int count, std::ptrdiff_t step) {
  std::uint32_t r = 128, g = 128, b = 128;
  for (int k = 0; k < count; ++k) {
    const Color p = pixels[k * step];
    r += ((p >> 16) & 0xFFu) * weights[k];
    g += ((p >> 8) & 0xFFu) * weights[k];
    b += (p & 0xFFu) * weights[k];
  }
  return ((r >> 8) << 16) | ((g >> 8) << 8) | (b >> 8);
}

// Σ weight · pixel over the taps; one or two (enlarged) in the loop itself.
inline Color weightedSum(const Color* pixels, const std::uint16_t* weights, int count,
                         std::ptrdiff_t step) {
  if (count == 2) return lerp(pixels[0], pixels[step], weights[1]);
  if (count == 1) return pixels[0];
  return areaSum(pixels, weights, count, step);
}

// The source rows that view row `y` takes, mixed, for the source columns [from, to).
void mixRows(const PixelSurface& source, const Taps& ty, int from, int to,
             std::vector<Color>& out) {
  const std::uint16_t* w = weightsOf(ty);
  const std::ptrdiff_t step = source.width();
  const Color* base = source.row(ty.first);
  for (int x = from; x < to; ++x) out[x - from] = weightedSum(base + x, w, ty.count, step);
}

// One view pixel of an enlarged picture along an axis: the source pixel at or before its centre
// and the weight of the next one, in 1/256.
struct Pair {
  int first;
  std::uint32_t weight;
};

std::vector<Pair> pairsOf(const std::vector<Taps>& taps) {
  std::vector<Pair> pairs;
  pairs.reserve(taps.size());
  for (const Taps& t : taps) pairs.push_back({t.first, t.count == 2 ? t.weight[1] : 0U});
  return pairs;
}

// The enlarged picture: each view row mixes two source rows into `mixed` (once for a run of
// rows that sample the same), then each pixel two neighbours of that, written in place.
void drawEnlarged(const PixelSurface& source, toolkit::Canvas& canvas, const Rect& drawn,
                  const std::vector<Taps>& columnTaps, const std::vector<Taps>& rowTaps) {
  const std::vector<Pair> columns = pairsOf(columnTaps);
  const std::vector<Pair> rows = pairsOf(rowTaps);
  const int from = columns.front().first;
  const int to = std::min(columns.back().first + 2, source.width());
  // One pixel more, so that the last column's pair (weight 0) has a second pixel too.
  std::vector<Color> mixed(static_cast<std::size_t>(to - from + 1));
  Pair previous{-1, 0};
  for (int y = 0; y < drawn.height; ++y) {
    const Pair ty = rows[static_cast<std::size_t>(y)];
    if (ty.first != previous.first || ty.weight != previous.weight) {
      const Color* upper = source.row(ty.first) + from;
      const Color* lower = source.row(std::min(ty.first + 1, source.height() - 1)) + from;
      for (int x = 0; x < to - from; ++x) mixed[x] = lerp(upper[x], lower[x], ty.weight);
      mixed[to - from] = mixed[to - from - 1];
      previous = ty;
    }
    Color* out = canvas.pixelAt(drawn.left, drawn.top + y);
    const Color* base = mixed.data() - from;
    for (int x = 0; x < drawn.width; ++x) {
      const Pair tx = columns[static_cast<std::size_t>(x)];
      out[x] = lerp(base[tx.first], base[tx.first + 1], tx.weight);
    }
  }
}

bool sameTaps(const Taps& a, const Taps& b) {
  return a.first == b.first && a.count == b.count && a.weight[1] == b.weight[1] && a.area == b.area;
}

}  // namespace

void drawZoomed(const PixelSurface& source, toolkit::Canvas& canvas, const ZoomPlacement& placement,
                Color background) {
  const Rect clip = canvas.clipRect();
  if (clip.empty()) return;
  if (source.width() <= 0 || source.height() <= 0) {
    canvas.fillRect(clip, background);
    return;
  }
  const double s = placement.scale;
  // The view pixels whose centres fall on the picture.
  const auto coveredFrom = [s](double origin) { return static_cast<int>(std::ceil(origin - 0.5)); };
  const Rect covered{
      coveredFrom(placement.originX), coveredFrom(placement.originY),
      coveredFrom(placement.originX + source.width() * s) - coveredFrom(placement.originX),
      coveredFrom(placement.originY + source.height() * s) - coveredFrom(placement.originY)};
  const Rect drawn = clip.intersected(covered);
  if (drawn.empty()) {
    canvas.fillRect(clip, background);
    return;
  }
  // The margins around the picture.
  canvas.fillRect({clip.left, clip.top, clip.width, drawn.top - clip.top}, background);
  canvas.fillRect({clip.left, drawn.bottom(), clip.width, clip.bottom() - drawn.bottom()},
                  background);
  canvas.fillRect({clip.left, drawn.top, drawn.left - clip.left, drawn.height}, background);
  canvas.fillRect({drawn.right(), drawn.top, clip.right() - drawn.right(), drawn.height},
                  background);

  const std::vector<Taps> columns =
      tapsAlong(drawn.left, drawn.right(), placement.originX, s, source.width());
  const std::vector<Taps> rows =
      tapsAlong(drawn.top, drawn.bottom(), placement.originY, s, source.height());
  if (s >= 1) {
    drawEnlarged(source, canvas, drawn, columns, rows);
    return;
  }
  // Only the source columns the view shows are mixed.
  const int from = columns.front().first;
  const int to = columns.back().first + columns.back().count;
  std::vector<Color> mixed(static_cast<std::size_t>(to - from));
  std::vector<Color> line(static_cast<std::size_t>(drawn.width));
  const Taps* previous = nullptr;
  for (int y = 0; y < drawn.height; ++y) {
    const Taps& ty = rows[static_cast<std::size_t>(y)];
    if (previous == nullptr || !sameTaps(*previous, ty)) mixRows(source, ty, from, to, mixed);
    previous = &ty;
    for (int x = 0; x < drawn.width; ++x) {
      const Taps& tx = columns[static_cast<std::size_t>(x)];
      line[static_cast<std::size_t>(x)] =
          weightedSum(mixed.data() + (tx.first - from), weightsOf(tx), tx.count, 1);
    }
    canvas.drawPixels(drawn.left, drawn.top + y, line.data(), drawn.width, 1, drawn.width);
  }
}

}  // namespace pictures
