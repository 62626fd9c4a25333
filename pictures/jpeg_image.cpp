/*
 * Keeps a JPEG's compressed bytes and header facts, and decodes on demand. Loading drops any
 * earlier bitmap, draw() decodes when none is held, and releasing the bitmap makes the next draw()
 * decode again.
 */
#include "pictures/jpeg_image.h"

#include "pictures/jpeg_decode.h"
#include "pictures/screen_depth.h"
#include "platform/os/embedded_blob.h"

namespace pictures {
namespace {

std::size_t decodesStarted = 0;

}  // namespace

std::size_t jpegDecodeCount() {
  return decodesStarted;
}

TJPEGImage::TJPEGImage() : eightBit_(screenBitsPerPixel() <= 8) {}

void TJPEGImage::loadFromPayload(std::span<const std::uint8_t> bytes, PayloadStorage storage) {
  // Parsed before any member changes, so an EJPEG here leaves the previously loaded picture
  // intact.
  const JpegHeaderFacts header = bytes.empty() ? JpegHeaderFacts{} : readJpegHeader(bytes);
  if (storage == PayloadStorage::Copy) {
    ownPayload_.assign(bytes.begin(), bytes.end());
    payload_ = ownPayload_;
  } else {
    ownPayload_.clear();
    payload_ = bytes;
  }
  header_ = header;
  decoded_.reset();
  decodingWentThrough_ = false;
}

void TJPEGImage::draw(toolkit::Canvas& canvas, int x, int y) {
  if (!decoded_) decode();
  decoded_->drawOpaque(canvas, x, y);
}

bool TJPEGImage::coversItsSize() const {
  if (empty()) return false;
  // A decoding that failed before the bitmap was sized leaves it 0 wide, which differs from the
  // header's width and gives false.
  return !decoded_ || (decoded_->width() == width() && decoded_->height() == height());
}

void TJPEGImage::releaseDecodedPixels() {
  // A failed bitmap is kept because dropping it would make the next draw() decode and raise again.
  if (decodingWentThrough_) decoded_.reset();
}

void TJPEGImage::decode() {
  // An embedded picture's compressed data may come after its head (a web build's site file).
  platform::awaitEmbeddedBytes(payload_);
  decoded_ = std::make_unique<TBitmap>();
  decodingWentThrough_ = false;
  ++decodesStarted;
  decodeJpeg(payload_, eightBit_, *decoded_);
  decodingWentThrough_ = true;
}

}  // namespace pictures
