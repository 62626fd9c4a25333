#pragma once

#include "toolkit/contract_names.h"
#include "toolkit/windowed_control.h"

namespace toolkit {

// A plain container: face colour, a one-pixel raised bevel and an optional centred caption.
class TPanel : public TWinControl {
 public:
  using TWinControl::TWinControl;

  Color color() const { return color_; }
  void paint(Canvas& canvas) override;

 private:
  Color color_ = clBtnFace;
};

}  // namespace toolkit
