/*
 * Integer pixel arithmetic for placing, clipping and merging rectangles, and for scaling lengths.
 * Rect stores a corner and a size and derives its exclusive right and bottom edges, on which its
 * tests and combinations rest.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

// value × numerator / denominator, rounded to the nearest integer.
inline int scaleRounded(int value, int numerator, int denominator) {
  // The product is taken in double, so it cannot overflow int. Halves round away from zero: 5 × 3
  // / 2 = 7.5 gives 8. The denominator must not be zero.
  return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

// A width and a height in pixels.
struct Size {
  int width = 0;
  int height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};

struct Point {
  int x = 0;
  int y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

// A rectangle given by its top-left corner and size; right and bottom are exclusive.
struct Rect {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;

  int right() const { return left + width; }
  int bottom() const { return top + height; }
  bool empty() const { return width <= 0 || height <= 0; }
  bool contains(Point p) const {
    return p.x >= left && p.x < right() && p.y >= top && p.y < bottom();
  }
  bool covers(const Rect& o) const {
    return o.empty() ||
           (o.left >= left && o.top >= top && o.right() <= right() && o.bottom() <= bottom());
  }
  Rect translated(int dx, int dy) const { return {left + dx, top + dy, width, height}; }
  Rect intersected(const Rect& o) const {
    const int l = std::max(left, o.left), t = std::max(top, o.top);
    const int r = std::min(right(), o.right()), b = std::min(bottom(), o.bottom());
    // Rectangles that only touch share nothing: {0, 0, 10, 10} and {10, 0, 5, 5} give l = r = 10,
    // hence an empty result.
    if (r <= l || b <= t) return {l, t, 0, 0};
    return {l, t, r - l, b - t};
  }
  Rect united(const Rect& o) const {
    // An empty side is skipped, so its corner cannot stretch the union.
    if (empty()) return o;
    if (o.empty()) return *this;
    const int l = std::min(left, o.left), t = std::min(top, o.top);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace platform
