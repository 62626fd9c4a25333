#pragma once

#include "platform/geometry.h"

namespace toolkit {

// Where a picture lies in a view that zooms and pans it: its scale (view pixels per picture
// pixel) and the view position of its top-left corner. The scale stays between the fitted one
// (the whole picture in the view) and 8 picture pixels a view pixel, or the fitted one where that
// is larger; along an axis where the scaled picture is narrower than the view it stands centred,
// elsewhere it covers the view from edge to edge, so that panning never shows more than the
// picture's border.
class ZoomView {
 public:
  static constexpr double kMaxPixelScale = 8.0;
  static constexpr double kToggleFactor = 3.0;  // a double click: fitted ↔ 3 × fitted
  static constexpr double kKeyFactor = 1.25;    // one press of + or −
  static constexpr double kNotchFactor = 1.25;  // one wheel notch (120 units)

  ZoomView(platform::Size picture, platform::Size view);

  double scale() const { return scale_; }
  double fittedScale() const;
  double maxScale() const;
  bool fitted() const;
  // The picture's top-left corner in view coordinates.
  double originX() const { return originX_; }
  double originY() const { return originY_; }
  platform::Size viewSize() const { return view_; }
  // The view pixels the scaled picture covers, rounded outwards.
  platform::Rect pictureRect() const;

  // The whole picture in the view, centred.
  void fit();
  // Scales by `factor` (kept within the limits) so that the picture point under `at` stays
  // there.
  void zoomAbout(platform::Point at, double factor);
  // Zooms by `delta` wheel units, 120 a notch; positive zooms in.
  void wheelAbout(platform::Point at, int delta);
  // Fitted → 3 × fitted about `at`; any other scale → fitted.
  void toggleAbout(platform::Point at);
  // One key press of + (in) or − (out), about the middle of the view.
  void keyZoom(bool in);
  // Moves the picture by dx, dy view pixels, as far as the limits let it.
  void panBy(double dx, double dy);
  // One arrow key: shows more of the picture in that direction by a tenth of the view.
  void keyPan(int dx, int dy);
  // The view changed size: a fitted picture stays fitted; a zoomed one keeps its scale and the
  // picture point in the middle of the view.
  void resize(platform::Size view);

 private:
  void setScaleAbout(double x, double y, double scale);
  void clampOrigin();

  platform::Size picture_;
  platform::Size view_;
  double scale_ = 1.0;
  double originX_ = 0.0;
  double originY_ = 0.0;
};

}  // namespace toolkit
