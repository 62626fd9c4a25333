#include "pictures/image.h"

#include <numeric>

#include "pictures/smooth_scaling.h"
#include "toolkit/exceptions.h"
#include "toolkit/form.h"

namespace pictures {

void TImage::setTransparent(bool on) {
  transparent_ = on;
  picture_.setTransparent(on);
  invalidate();
}

void TImage::loadPictureData(std::span<const std::uint8_t> block, PayloadStorage storage) {
  try {
    picture_.loadFromStoredForm(block, storage);
  } catch (const toolkit::Exception& e) {
    throw toolkit::Exception(e.className(),
                             "Error reading " + name() + ".Picture.Data: " + e.message());
  }
  picture_.setTransparent(transparent_);
  invalidate();
}

bool TImage::isOpaque() const {
  const TGraphic* g = picture_.graphic();
  if (g == nullptr || !g->coversItsSize()) return false;
  const platform::Size drawn = scaledSize(*g, scaleNumerator_, scaleDenominator_);
  return drawn.width >= width() && drawn.height >= height();
}

std::optional<platform::AccessibleRole> TImage::accessibleRole() const {
  if (accessibleName().empty()) return std::nullopt;
  // A picture that does something when clicked is a button to a reader.
  return OnClick ? platform::AccessibleRole::Button : platform::AccessibleRole::Picture;
}

void TImage::paint(toolkit::Canvas& canvas) {
  TGraphic* g = picture_.graphic();
  if (g == nullptr) return;
  if (scaleNumerator_ == scaleDenominator_)
    g->draw(canvas, 0, 0);
  else
    drawSmoothlyScaled(*g, canvas, scaleNumerator_, scaleDenominator_);
}

void TImage::scaleBy(int numerator, int denominator) {
  TGraphicControl::scaleBy(numerator, denominator);
  const toolkit::TForm* f = form();
  if (f == nullptr || !f->picturesFollowScale() || numerator <= 0 || denominator <= 0) return;
  scaleNumerator_ *= numerator;
  scaleDenominator_ *= denominator;
  const int common = std::gcd(scaleNumerator_, scaleDenominator_);
  scaleNumerator_ /= common;
  scaleDenominator_ /= common;
}

}  // namespace pictures
