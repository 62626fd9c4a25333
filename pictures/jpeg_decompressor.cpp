/*
 * Runs libjpeg work as steps under one setjmp: a fatal error makes attempt() return false, and
 * only then is EJPEG thrown, with the code the error manager kept.
 */
#include "pictures/jpeg_decompressor.h"

#include "pictures/jpeg_error.h"
#include "pictures/jpeg_source.h"

namespace pictures {
namespace {

void createWithSource(j_decompress_ptr info, void* context) {
  const auto* data = static_cast<const std::span<const std::uint8_t>*>(context);
  jpeg_create_decompress(info);
  attachPayloadSource(info, data->data(), data->size());
}

}  // namespace

JpegDecompressor::JpegDecompressor(std::span<const std::uint8_t> data) : errors_{}, info_{} {
  // Must come first: jpeg_create_decompress keeps `err` and may already report through it.
  info_.err = installErrorManager(errors_);
  if (!attempt(&createWithSource, &data)) {
    // The destructor does not run for a constructor that throws, so libjpeg's memory is released
    // here.
    jpeg_destroy_decompress(&info_);
    throw EJPEG(errors_.pub.msg_code);
  }
}

JpegDecompressor::~JpegDecompressor() {
  jpeg_destroy_decompress(&info_);
}

void JpegDecompressor::run(Step step, void* context) {
  if (!attempt(step, context)) throw EJPEG(errors_.pub.msg_code);
}

bool JpegDecompressor::attempt(Step step, void* context) noexcept {
  if (setjmp(errors_.escape) != 0) return false;
  step(&info_, context);
  return true;
}

}  // namespace pictures
