#include "pictures/bitmap.h"

#include <algorithm>

#include "pictures/bmp_reader.h"
#include "pictures/picture_limits.h"
#include "platform/exceptions.h"

namespace pictures {

void TBitmap::loadFromPayload(std::span<const std::uint8_t> bytes) {
  if (bytes.empty()) {
    setSize(0, 0);
    return;
  }
  BmpImage image = readBmp(bytes);
  width_ = image.width;
  height_ = image.height;
  bitsPerPixel_ = image.bitsPerPixel;
  palette_ = std::move(image.palette);
  pixels_ = std::move(image.pixels);
  mask_.reset();
}

void TBitmap::setSize(int width, int height) {
  setSizeToWriteEveryRow(width, height);
  whitenRowsFrom(0);
}

void TBitmap::setSizeToWriteEveryRow(int width, int height) {
  if (width < 0 || height < 0 || (width > 0 && height > 0 && !fitsPictureLimits(width, height)))
    throw platform::EInvalidGraphic("Bitmap image is not valid");
  if (width == 0 || height == 0) width = height = 0;
  width_ = width;
  height_ = height;
  pixels_.clear();
  pixels_.resize(static_cast<std::size_t>(width) * height);
  mask_.reset();
}

void TBitmap::whitenRowsFrom(int firstRow) {
  if (firstRow >= height_) return;
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(firstRow) * width_, pixels_.end(),
            platform::clWhite);
}

void TBitmap::draw(platform::Canvas& canvas, int x, int y) {
  if (empty()) return;
  if (transparent())
    drawTransparent(canvas, x, y);
  else
    drawOpaque(canvas, x, y);
}

void TBitmap::drawOpaque(platform::Canvas& canvas, int x, int y) const {
  if (empty()) return;
  canvas.drawPixels(x, y, pixels_.data(), width_, height_, width_);
}

void TBitmap::drawTransparent(platform::Canvas& canvas, int x, int y) {
  if (!mask_) mask_.emplace(pixels_.data(), width_, height_, transparentColor());
  drawMasked(canvas, x, y, pixels_.data(), width_, height_, *mask_);
}

}  // namespace pictures
