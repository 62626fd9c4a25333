#pragma once

#include <optional>

#include "pictures/zoomed_picture.h"
#include "platform/pixel_surface.h"
#include "toolkit/control.h"
#include "toolkit/zoom_view.h"

namespace pictures {

// A picture that the user zooms and pans: the wheel zooms about the pointer, dragging pans, a
// double click toggles between fitted and three times fitted about the pointer. It fills its
// rectangle, the picture on `background` where it leaves room.
class TZoomPicture : public toolkit::TGraphicControl {
 public:
  TZoomPicture(std::string name, platform::PixelSurface pixels, platform::Color background);

  toolkit::ZoomView& view() { return view_; }
  const toolkit::ZoomView& view() const { return view_; }
  // After a change of view(): draws the picture again.
  void viewChanged() { invalidate(); }

  // Gives the control its rectangle; the view keeps a fitted picture fitted.
  void place(const platform::Rect& bounds);

  bool isOpaque() const override { return true; }
  void paint(toolkit::Canvas& canvas) override;
  void mouseDown(const platform::MouseDown& m) override;
  void mouseUp(const platform::MouseUp& m) override;
  void mouseMove(const platform::MouseMove& m) override;
  void mouseWheel(const platform::MouseWheel& m) override;
  void captureLost() override { dragFrom_.reset(); }
  std::optional<platform::AccessibleRole> accessibleRole() const override {
    return platform::AccessibleRole::Picture;
  }

 private:
  platform::PixelSurface pixels_;
  platform::Color background_;
  toolkit::ZoomView view_;
  std::optional<platform::Point> dragFrom_;  // while the left button drags the picture
};

}  // namespace pictures
