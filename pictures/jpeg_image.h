#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "pictures/bitmap.h"
#include "pictures/graphic.h"
#include "pictures/jpeg_header.h"
#include "pictures/payload_storage.h"

namespace pictures {

// A JPEG picture. Loading keeps the file's bytes and reads only its header; the pixels are
// decoded at the first drawing into a bitmap that is kept and drawn from then on.
//
// A picture drawn scaled keeps its scaled pixels instead: then a decoding that went through is
// let go of (releaseDecodedPixels), and drawing the picture at its own size, as anything that
// needs its own pixels does, decodes it again.
//
// The decoded bitmap is made when that first decoding starts and stays even if the decoding
// fails, so there is never a second attempt: a fatal libjpeg error raises EJPEG from that one
// draw() (memory that runs out, std::bad_alloc), and later draws show what was decoded
// (nothing, or the rows decoded before the error with white below). A JPEG picture is always
// drawn opaque.
class TJPEGImage : public TGraphic {
 public:
  // Takes the screen depth (screenBitsPerPixel()) to choose 8- or 24-bit decoding.
  TJPEGImage();

  // Keeps the payload (S = bytes.size() bytes; a copy unless `storage` says the bytes live as
  // long as the program) and, when S > 0, reads its header.
  // A header libjpeg cannot read raises EJPEG. With S = 0 nothing is read; the first drawing
  // then fails with libjpeg's code for an empty input.
  void loadFromPayload(std::span<const std::uint8_t> bytes,
                       PayloadStorage storage = PayloadStorage::Copy);

  int width() const override { return header_.width; }
  int height() const override { return header_.height; }
  bool empty() const override { return width() == 0 || height() == 0; }
  bool grayscale() const { return header_.grayscale; }
  bool multipleScans() const { return header_.multipleScans; }

  // Decodes at the first call (which may raise EJPEG) and after a release, then copies the
  // decoded bitmap.
  void draw(toolkit::Canvas& canvas, int x, int y) override;
  // Forgets the decoded bitmap if its decoding went through; a failed one's stays.
  void releaseDecodedPixels() override;
  // Before the decoding, expected; after it, true when every row was decoded or whitened.
  bool coversItsSize() const override;

  // True once the decoding has been attempted, and not released since.
  bool decoded() const { return decoded_ != nullptr; }
  // The decoded bitmap, or null before the first drawing and after a release.
  const TBitmap* decodedBitmap() const { return decoded_.get(); }

 private:
  void decode();

  bool eightBit_;
  std::vector<std::uint8_t> ownPayload_;
  std::span<const std::uint8_t> payload_;
  JpegHeaderFacts header_;
  std::unique_ptr<TBitmap> decoded_;
  bool decodingWentThrough_ = false;
};

// How many JPEG decodings this process has started.
std::size_t jpegDecodeCount();

}  // namespace pictures
