#include "pictures/image.h"

#include "platform/exceptions.h"

namespace pictures {

void TImage::setTransparent(bool on) {
  transparent_ = on;
  picture_.setTransparent(on);
  invalidate();
}

void TImage::loadPictureData(std::span<const std::uint8_t> block, PayloadStorage storage) {
  try {
    picture_.loadFromStoredForm(block, storage);
  } catch (const platform::Exception& e) {
    throw platform::Exception(e.className(),
                              "Error reading " + name() + ".Picture.Data: " + e.message());
  }
  picture_.setTransparent(transparent_);
  invalidate();
}

bool TImage::isOpaque() const {
  const TGraphic* g = picture_.graphic();
  return g != nullptr && g->coversItsSize() && g->width() >= width() && g->height() >= height();
}

std::optional<platform::AccessibleRole> TImage::accessibleRole() const {
  if (accessibleName().empty()) return std::nullopt;
  return platform::AccessibleRole::Picture;
}

void TImage::paint(platform::Canvas& canvas) {
  if (TGraphic* g = picture_.graphic()) g->draw(canvas, 0, 0);
}

}  // namespace pictures
