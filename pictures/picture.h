#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "pictures/graphic.h"
#include "pictures/payload_storage.h"

namespace pictures {

// The holder of an image control's picture, loaded from the picture's stored form:
//
//   N (1 byte) | class tag (N bytes of ASCII) | S (u32 little-endian) | payload (S bytes)
//
// The tag picks the kind, compared exactly, letter case included: "TBitmap" (a BMP file),
// "TJPEGImage" (a JPEG file), "TIcon" and "TMetafile" (known kinds that draw nothing). Any other
// tag, the empty one included, leaves the holder without a picture and ignores the rest of the
// block. Bytes after the payload are ignored.
class TPicture {
 public:
  // Reads one stored block. A block shorter than its N or S claims raises EReadError
  // "Stream read error"; the payload's own errors come from its kind (EInvalidGraphic, EJPEG).
  // When reading fails the new picture is discarded and the holder keeps what it had.
  void loadFromStoredForm(std::span<const std::uint8_t> block,
                          PayloadStorage storage = PayloadStorage::Copy);

  // The picture, or null.
  TGraphic* graphic() const { return graphic_.get(); }
  int width() const { return graphic_ ? graphic_->width() : 0; }
  int height() const { return graphic_ ? graphic_->height() : 0; }

  // Passes the image control's Transparent setting on to the picture.
  void setTransparent(bool transparent);

 private:
  std::unique_ptr<TGraphic> graphic_;
};

}  // namespace pictures
