#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "pictures/bmp_reader.h"
#include "pictures/graphic.h"
#include "pictures/payload_storage.h"
#include "pictures/pixel_buffer.h"
#include "pictures/transparency_mask.h"
#include "platform/color.h"

namespace pictures {

// A device-independent bitmap. Pixels are kept as 0x00RRGGBB, rows from the top down; an
// 8-bit bitmap also keeps its colour table, its pixels already holding the table's colours.
//
// Drawn opaque, the pixels are copied one for one. Drawn transparent, the key colour is that
// of the bottom-left pixel: a one-bit mask of the pixels of that colour is made at the first
// transparent drawing and kept, and those pixels leave the destination as it was.
//
// A BMP file whose bytes live as long as the program (PayloadStorage::Static) is checked at
// load but its rows are converted only when they are needed: drawn opaque, straight from the
// file's rows, only the pixels the canvas shows; any access to the pixels converts them all.
class TBitmap : public TGraphic {
 public:
  TBitmap() = default;

  // Reads a BMP file (the stored payload of S = bytes.size() bytes); see readBmp() for the
  // formats and errors. An empty payload gives an empty bitmap.
  void loadFromPayload(std::span<const std::uint8_t> bytes,
                       PayloadStorage storage = PayloadStorage::Copy);

  // Resizes to width × height with every pixel white (0 × 0 empties the bitmap). Sizes beyond
  // the picture limits raise EInvalidGraphic "Bitmap image is not valid"; pixels that cannot be
  // allocated raise std::bad_alloc and leave the bitmap empty.
  void setSize(int width, int height);
  // As setSize(), but the pixels are left unset for the caller to write every row: the ones it
  // does not write it must hand to whitenRowsFrom().
  void setSizeToWriteEveryRow(int width, int height);
  // Makes rows `firstRow` to the bottom white.
  void whitenRowsFrom(int firstRow);
  void setBitsPerPixel(int bits) { bitsPerPixel_ = bits; }
  void setPalette(std::vector<platform::Color> palette) { palette_ = std::move(palette); }

  int width() const override { return width_; }
  int height() const override { return height_; }
  bool empty() const override { return width_ == 0 || height_ == 0; }
  int bitsPerPixel() const { return bitsPerPixel_; }
  const std::vector<platform::Color>& palette() const { return palette_; }

  platform::Color pixel(int x, int y) const { return row(y)[x]; }
  platform::Color* row(int y) { return pixels().data() + static_cast<std::size_t>(y) * width_; }
  const platform::Color* row(int y) const {
    return pixels().data() + static_cast<std::size_t>(y) * width_;
  }

  // The colour that a transparent drawing leaves out: the bottom-left pixel's.
  platform::Color transparentColor() const { return pixel(0, height_ - 1); }
  bool hasMask() const { return mask_.has_value(); }

  void draw(toolkit::Canvas& canvas, int x, int y) override;
  // Drawn opaque, every pixel is copied.
  bool coversItsSize() const override { return !empty() && !transparent(); }
  void drawOpaque(toolkit::Canvas& canvas, int x, int y) const;

 private:
  PixelBuffer& pixels() const {
    if (unconverted_) convertRows();
    return pixels_;
  }
  void convertRows() const;
  void drawUnconverted(toolkit::Canvas& canvas, int x, int y) const;
  void drawTransparent(toolkit::Canvas& canvas, int x, int y);

  int width_ = 0;
  int height_ = 0;
  int bitsPerPixel_ = 24;
  mutable PixelBuffer pixels_;
  mutable std::optional<BmpRows> unconverted_;  // the file's rows, until pixels_ holds them
  std::vector<platform::Color> palette_;
  std::optional<TransparencyMask> mask_;
};

}  // namespace pictures
