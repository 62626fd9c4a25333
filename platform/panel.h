#pragma once

#include "platform/win_control.h"

namespace platform {

// A plain container: face colour, a one-pixel raised bevel and an optional centred caption.
class TPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;

  Color color() const { return color_; }
  void paint(Canvas& canvas) override;

 private:
  Color color_ = clBtnFace;
};

// Draws a one-pixel raised bevel around `r`: highlight on the top row and left column, shadow on
// the right column and bottom row (so the top-right and bottom-left corners are shadow).
void drawRaisedBevel(Canvas& canvas, const Rect& r, Color highlight, Color shadow);

}  // namespace platform
