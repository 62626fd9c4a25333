#include "toolkit/zoom_view.h"

#include <algorithm>
#include <cmath>

namespace toolkit {

namespace {

// The origin along one axis of a picture `length` long at the view's scale in a view `room`
// long: centred where it is shorter, else within [room − length, 0].
double clampedOrigin(double origin, double length, double room) {
  if (length <= room) return (room - length) / 2;
  return std::clamp(origin, room - length, 0.0);
}

// Scales so close to each other count as one: a picture fitted again after zooming in and out
// by the same steps is fitted.
bool sameScale(double a, double b) {
  return std::abs(a - b) <= 1e-9 * std::max(a, b);
}

}  // namespace

ZoomView::ZoomView(platform::Size picture, platform::Size view)
    : picture_{std::max(picture.width, 1), std::max(picture.height, 1)}, view_(view) {
  fit();
}

double ZoomView::fittedScale() const {
  const double sx = static_cast<double>(std::max(view_.width, 1)) / picture_.width;
  const double sy = static_cast<double>(std::max(view_.height, 1)) / picture_.height;
  return std::min(sx, sy);
}

double ZoomView::maxScale() const {
  return std::max(fittedScale(), kMaxPixelScale);
}

bool ZoomView::fitted() const {
  return sameScale(scale_, fittedScale());
}

platform::Rect ZoomView::pictureRect() const {
  // Rounding errors of a millionth of a pixel do not make a pixel more.
  constexpr double e = 1e-6;
  const int left = static_cast<int>(std::floor(originX_ + e));
  const int top = static_cast<int>(std::floor(originY_ + e));
  const int right = static_cast<int>(std::ceil(originX_ + picture_.width * scale_ - e));
  const int bottom = static_cast<int>(std::ceil(originY_ + picture_.height * scale_ - e));
  return {left, top, right - left, bottom - top};
}

void ZoomView::fit() {
  scale_ = fittedScale();
  clampOrigin();
}

void ZoomView::setScaleAbout(double x, double y, double scale) {
  scale = std::clamp(scale, fittedScale(), maxScale());
  // The picture point under (x, y) stays there.
  const double px = (x - originX_) / scale_;
  const double py = (y - originY_) / scale_;
  scale_ = scale;
  originX_ = x - px * scale_;
  originY_ = y - py * scale_;
  clampOrigin();
}

void ZoomView::zoomAbout(platform::Point at, double factor) {
  setScaleAbout(at.x + 0.5, at.y + 0.5, scale_ * factor);
}

void ZoomView::wheelAbout(platform::Point at, int delta) {
  zoomAbout(at, std::pow(kNotchFactor, delta / 120.0));
}

void ZoomView::toggleAbout(platform::Point at) {
  if (fitted())
    setScaleAbout(at.x + 0.5, at.y + 0.5, fittedScale() * kToggleFactor);
  else
    fit();
}

void ZoomView::keyZoom(bool in) {
  setScaleAbout(view_.width / 2.0, view_.height / 2.0,
                in ? scale_ * kKeyFactor : scale_ / kKeyFactor);
}

void ZoomView::panBy(double dx, double dy) {
  originX_ += dx;
  originY_ += dy;
  clampOrigin();
}

void ZoomView::keyPan(int dx, int dy) {
  // The picture moves the other way: the right arrow shows what lies to the right.
  panBy(-dx * std::max(view_.width / 10, 1), -dy * std::max(view_.height / 10, 1));
}

void ZoomView::resize(platform::Size view) {
  const bool wasFitted = fitted();
  const double cx = (view_.width / 2.0 - originX_) / scale_;
  const double cy = (view_.height / 2.0 - originY_) / scale_;
  view_ = view;
  if (wasFitted) {
    fit();
    return;
  }
  scale_ = std::clamp(scale_, fittedScale(), maxScale());
  originX_ = view_.width / 2.0 - cx * scale_;
  originY_ = view_.height / 2.0 - cy * scale_;
  clampOrigin();
}

void ZoomView::clampOrigin() {
  originX_ = clampedOrigin(originX_, picture_.width * scale_, view_.width);
  originY_ = clampedOrigin(originY_, picture_.height * scale_, view_.height);
}

}  // namespace toolkit
