#pragma once

#include <cstdint>
#include <span>

#include "pictures/picture.h"
#include "toolkit/control.h"

namespace pictures {

// A picture on its parent's surface, drawn at its natural size from the control's top-left
// corner and cut at the control's edges. Where the form's pictures follow its scale at load
// (TForm::picturesFollowScale), it is drawn enlarged by that scale with smoothing; otherwise it
// is never scaled. The whole rectangle takes clicks.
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
  // A picture is told of to a screen reader when it has a name (setAccessibleName).
  std::optional<platform::AccessibleRole> accessibleRole() const override;

 private:
  TPicture picture_;
  bool transparent_ = false;
  // The scale the picture is drawn at: 1 unless the form's pictures follow its scale.
  int scaleNumerator_ = 1;
  int scaleDenominator_ = 1;
};

}  // namespace pictures
