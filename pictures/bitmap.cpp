#include "pictures/bitmap.h"

#include <algorithm>

#include "pictures/bmp_reader.h"
#include "pictures/picture_limits.h"
#include "platform/os/embedded_blob.h"
#include "platform/os/page_advice.h"
#include "toolkit/exceptions.h"

namespace pictures {

void TBitmap::loadFromPayload(std::span<const std::uint8_t> bytes, PayloadStorage storage) {
  if (bytes.empty()) {
    setSize(0, 0);
    return;
  }
  // Rows are read where they are when drawn: an embedded bitmap must be all there.
  if (storage == PayloadStorage::Static) platform::awaitEmbeddedBytes(bytes);
  BmpRows bmp = readBmpRows(bytes);
  width_ = bmp.width;
  height_ = bmp.height;
  bitsPerPixel_ = bmp.bitsPerPixel;
  palette_ = bmp.palette;
  pixels_.clear();
  unconverted_ = std::move(bmp);
  mask_.reset();
  if (storage == PayloadStorage::Copy) convertRows();  // the bytes may go once this returns
}

void TBitmap::convertRows() const {
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  for (int y = 0; y < height_; ++y)
    convertBmpRow(*unconverted_, y, 0, width_,
                  pixels_.data() + static_cast<std::size_t>(y) * width_);
  unconverted_.reset();
}

void TBitmap::setSize(int width, int height) {
  setSizeToWriteEveryRow(width, height);
  whitenRowsFrom(0);
}

void TBitmap::setSizeToWriteEveryRow(int width, int height) {
  if (width < 0 || height < 0 || (width > 0 && height > 0 && !fitsPictureLimits(width, height)))
    throw toolkit::EInvalidGraphic("Bitmap image is not valid");
  if (width == 0 || height == 0) width = height = 0;
  // Empty until the new pixels exist: a failed allocation leaves an empty bitmap, never a size
  // without the pixels behind it.
  width_ = height_ = 0;
  pixels_.clear();
  unconverted_.reset();
  mask_.reset();
  pixels_.resize(static_cast<std::size_t>(width) * height);
  // Every pixel is written next: the pages come in with one call, not a fault each.
  platform::prefaultForWriting(pixels_.data(), pixels_.size() * sizeof(platform::Color));
  width_ = width;
  height_ = height;
}

void TBitmap::whitenRowsFrom(int firstRow) {
  if (firstRow >= height_) return;
  std::fill(pixels_.begin() + static_cast<std::ptrdiff_t>(firstRow) * width_, pixels_.end(),
            platform::clWhite);
}

void TBitmap::draw(toolkit::Canvas& canvas, int x, int y) {
  if (empty()) return;
  if (transparent())
    drawTransparent(canvas, x, y);
  else
    drawOpaque(canvas, x, y);
}

void TBitmap::drawOpaque(toolkit::Canvas& canvas, int x, int y) const {
  if (empty()) return;
  if (unconverted_)
    drawUnconverted(canvas, x, y);
  else
    canvas.drawPixels(x, y, pixels_.data(), width_, height_, width_);
}

void TBitmap::drawUnconverted(toolkit::Canvas& canvas, int x, int y) const {
  const platform::Rect shown = canvas.clipRect().intersected({x, y, width_, height_});
  if (shown.empty()) return;
  std::vector<platform::Color> line(static_cast<std::size_t>(shown.width));
  for (int top = shown.top; top < shown.bottom(); ++top) {
    convertBmpRow(*unconverted_, top - y, shown.left - x, shown.width, line.data());
    canvas.drawPixels(shown.left, top, line.data(), shown.width, 1, shown.width);
  }
}

void TBitmap::drawTransparent(toolkit::Canvas& canvas, int x, int y) {
  const platform::Color* rows = pixels().data();
  if (!mask_) mask_.emplace(rows, width_, height_, transparentColor());
  drawMasked(canvas, x, y, rows, width_, height_, *mask_);
}

}  // namespace pictures
