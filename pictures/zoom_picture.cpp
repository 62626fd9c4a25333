/*
 * Turns mouse input into changes of a zoom view and paints the picture through it. dragFrom_
 * carries a drag from press to release, and mouseMove does nothing while it is unset. paint takes
 * scale and origin from view_ afresh each time.
 */
#include "pictures/zoom_picture.h"

#include <utility>

namespace pictures {

using platform::MouseButton;

TZoomPicture::TZoomPicture(std::string name, platform::PixelSurface pixels,
                           platform::Color background)
    : TGraphicControl(std::move(name)),
      pixels_(std::move(pixels)),
      background_(background),
      view_({pixels_.width(), pixels_.height()}, {1, 1}) {}

void TZoomPicture::place(const platform::Rect& bounds) {
  setBounds(bounds.left, bounds.top, bounds.width, bounds.height);
  view_.resize({bounds.width, bounds.height});
  invalidate();
}

void TZoomPicture::paint(toolkit::Canvas& canvas) {
  drawZoomed(pixels_, canvas, {view_.scale(), view_.originX(), view_.originY()}, background_);
}

void TZoomPicture::mouseDown(const platform::MouseDown& m) {
  if (m.button != MouseButton::Left) return;
  if (m.clicks == 2) {
    view_.toggleAbout(m.position);
    viewChanged();
    // Ends any drag, so moving before the second click's release does not pan.
    dragFrom_.reset();
    return;
  }
  dragFrom_ = m.position;
}

void TZoomPicture::mouseUp(const platform::MouseUp& m) {
  if (m.button == MouseButton::Left) dragFrom_.reset();
}

void TZoomPicture::mouseMove(const platform::MouseMove& m) {
  if (!dragFrom_) return;
  const double beforeX = view_.originX(), beforeY = view_.originY();
  view_.panBy(m.position.x - dragFrom_->x, m.position.y - dragFrom_->y);
  // Each move pans by the step since the last: from 100 through 110 to 125 pans 10, then 15.
  dragFrom_ = m.position;
  if (view_.originX() != beforeX || view_.originY() != beforeY) viewChanged();
}

void TZoomPicture::mouseWheel(const platform::MouseWheel& m) {
  // A horizontal delta of 120 pans by -40 pixels.
  if (m.horizontal)
    view_.panBy(-m.delta / 120.0 * 40, 0);
  else
    view_.wheelAbout(m.position, m.delta);
  viewChanged();
}

}  // namespace pictures
