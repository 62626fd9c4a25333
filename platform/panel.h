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

}  // namespace platform
