#pragma once

#include "toolkit/canvas.h"
#include "toolkit/contract_names.h"
#include "toolkit/control.h"

namespace toolkit {

// The colours of the error icon: a red disc with a dark rim and a white cross.
constexpr Color errorIconRed = rgb(218, 30, 30);
constexpr Color errorIconRim = rgb(128, 0, 0);
constexpr Color errorIconCross = clWhite;

// Draws the error icon, `size` pixels square (32 at 96 pixels per inch), with its top-left
// corner at x, y; its edges are smoothed over what lies beneath.
void drawErrorIcon(Canvas& canvas, int x, int y, int size);

// The error icon as a control; it draws at the size of its rectangle's shorter side.
class TErrorIcon : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  void paint(Canvas& canvas) override;
};

}  // namespace toolkit
