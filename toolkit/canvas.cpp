/*
 * Draws into a surface's pixels by moving local coordinates by the origin and cutting them to a
 * clip kept in surface coordinates. Derived canvases write to the same surface, and their clip can
 * only shrink, so a child cannot draw outside its parent's clip. Fills and single pixels resolve
 * scheme colours when drawn; drawPixels copies its values unchanged.
 */
#include "toolkit/canvas.h"

#include <algorithm>

#include "platform/os/page_advice.h"

namespace toolkit {

Canvas::Canvas(const SurfaceView& surface)
    : Canvas(surface, 0, 0, Rect{0, 0, surface.width, surface.height}) {}

Canvas::Canvas(const SurfaceView& surface, int originX, int originY, Rect clip)
    : surface_(surface), originX_(originX), originY_(originY), clip_(clip) {}

Canvas Canvas::child(const Rect& bounds) const {
  const Rect onSurface = bounds.translated(originX_, originY_);
  return Canvas(surface_, onSurface.left, onSurface.top, clip_.intersected(onSurface));
}

Canvas Canvas::clippedTo(const Rect& r) const {
  return Canvas(surface_, originX_, originY_, clip_.intersected(r.translated(originX_, originY_)));
}

void Canvas::fillRect(const Rect& r, Color c) {
  c = colorToRGB(c);
  const Rect area = clip_.intersected(r.translated(originX_, originY_));
  if (area.empty()) return;
  for (int y = area.top; y < area.bottom(); ++y) {
    Color* row = surface_.row(y);
    std::fill(row + area.left, row + area.right(), c);
  }
}

void Canvas::setPixel(int x, int y, Color c) {
  const Point p{x + originX_, y + originY_};
  if (clip_.contains(p)) surface_.row(p.y)[p.x] = colorToRGB(c);
}

// Outside the clip the result is 0, which a caller cannot tell from a black pixel.
Color Canvas::pixel(int x, int y) const {
  const Point p{x + originX_, y + originY_};
  return clip_.contains(p) ? surface_.pixel(p.x, p.y) : 0;
}

void Canvas::blendPixel(int x, int y, Color c, std::uint8_t coverage) {
  const Point p{x + originX_, y + originY_};
  if (coverage == 0 || !clip_.contains(p)) return;
  c = colorToRGB(c);
  Color& dst = surface_.row(p.y)[p.x];
  if (coverage == 255) {
    dst = c;
    return;
  }
  auto mix = [coverage](unsigned fg, unsigned bg) {
    // Adding 127 rounds to nearest: 200 over 100 at coverage 130 gives 38500 / 255, about 150.98,
    // stored as 151 instead of 150.
    return static_cast<std::uint8_t>((fg * coverage + bg * (255u - coverage) + 127u) / 255u);
  };
  dst = rgb(mix(redOf(c), redOf(dst)), mix(greenOf(c), greenOf(dst)), mix(blueOf(c), blueOf(dst)));
}

void Canvas::drawPixels(int x, int y, const Color* rows, int width, int height, int stride) {
  const Rect dest{x + originX_, y + originY_, width, height};
  const Rect area = clip_.intersected(dest);
  if (area.empty()) return;
  for (int sy = area.top; sy < area.bottom(); ++sy) {
    // Skips the source pixels that the clip cut off: with dest.left at -3 and the area starting at
    // 0, each row is read from its fourth pixel.
    const Color* src =
        rows + static_cast<std::size_t>(sy - dest.top) * stride + (area.left - dest.left);
    std::copy(src, src + area.width, surface_.row(sy) + area.left);
  }
}

}  // namespace toolkit
