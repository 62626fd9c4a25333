#pragma once

#include <cstdint>
#include <span>

#include "pictures/picture.h"
#include "pictures/scaled_picture.h"
#include "toolkit/control.h"

namespace pictures {

// A picture on its parent's surface, drawn from the control's top-left corner and cut at the
// control's edges and its parent's. It is drawn at the scale its window was given at load, so
// that it keeps its place in the scaled layout: at scale 1 pixel for pixel as stored, at any other
// scale smoothed (scaled_picture.h), the part that shows scaled once, at its first drawing, and
// kept, and a JPEG picture's decoded bitmap let go of then. The whole rectangle takes clicks.
class TImage : public toolkit::TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;

  TPicture& Picture() { return picture_; }
  const TPicture& Picture() const { return picture_; }

  bool transparent() const { return transparent_; }
  void setTransparent(bool on);

  // Reads the stored picture block of this control, as a window does while it is built.
  // Errors are reported as "Error reading <name>.Picture.Data: <reason>".
  void loadPictureData(std::span<const std::uint8_t> block,
                       PayloadStorage storage = PayloadStorage::Copy);

  // True when the picture, not transparent, fills the whole control.
  bool isOpaque() const override;
  void paint(toolkit::Canvas& canvas) override;
  void scaleBy(int numerator, int denominator) override;
  // Whether the picture has been scaled for drawing and kept (never at scale 1).
  bool keepsScaledPicture() const { return scaled_.made(); }
  // A picture is told of to a screen reader when it has a name (setAccessibleName).
  std::optional<platform::AccessibleRole> accessibleRole() const override;

 private:
  // Draws the kept scaled part, made at the first call; a JPEG picture's decoded bitmap is then
  // let go of (a later need of its own pixels decodes it again).
  void drawScaled(TGraphic& graphic, toolkit::Canvas& canvas);
  // The part of the scaled picture that the control shows, in its own coordinates.
  platform::Rect shownPart() const;

  TPicture picture_;
  bool transparent_ = false;
  // The scale the picture is drawn at: its window's scale at load.
  int scaleNumerator_ = 1;
  int scaleDenominator_ = 1;
  ScaledPicture scaled_;
};

}  // namespace pictures
