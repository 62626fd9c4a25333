#include "pictures/image.h"

#include <numeric>

#include "toolkit/exceptions.h"
#include "toolkit/windowed_control.h"

namespace pictures {

void TImage::setTransparent(bool on) {
  transparent_ = on;
  picture_.setTransparent(on);
  scaled_.reset();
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
  scaled_.reset();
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
    drawScaled(*g, canvas);
}

void TImage::drawScaled(TGraphic& graphic, toolkit::Canvas& canvas) {
  scaled_.draw(graphic, canvas, shownPart(), scaleNumerator_, scaleDenominator_);
  // The scale is fixed at load, so what shows is drawn from the scaled pixels from now on: the
  // picture's own pixels are let go of where they can be made again.
  graphic.releaseDecodedPixels();
}

platform::Rect TImage::shownPart() const {
  platform::Rect shown = clientRect();
  if (const toolkit::TWinControl* p = parent())
    shown = shown.intersected({-left(), -top(), p->width(), p->height()});
  return shown;
}

void TImage::scaleBy(int numerator, int denominator) {
  TGraphicControl::scaleBy(numerator, denominator);
  if (numerator <= 0 || denominator <= 0) return;
  scaled_.reset();
  scaleNumerator_ *= numerator;
  scaleDenominator_ *= denominator;
  const int common = std::gcd(scaleNumerator_, scaleDenominator_);
  scaleNumerator_ /= common;
  scaleDenominator_ /= common;
}

}  // namespace pictures
