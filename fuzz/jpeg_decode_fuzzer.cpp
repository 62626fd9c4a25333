// libFuzzer target: a JPEG payload loaded (header only) and then drawn, which decodes it with
// libjpeg. Whatever the bytes, the first draw may fail only with EJPEG, and a second draw must
// neither fail nor decode again.

#include <cstddef>
#include <cstdint>
#include <span>

#include "pictures/jpeg_error.h"
#include "pictures/jpeg_image.h"
#include "toolkit/canvas.h"
#include "toolkit/exceptions.h"

namespace {

// Large frames decode correctly but slowly; the fuzzer spends its time on small ones.
constexpr long kMaxFuzzedPixels = 1L << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  pictures::TJPEGImage picture;
  try {
    picture.loadFromPayload(std::span<const std::uint8_t>(data, size));
  } catch (const pictures::EJPEG&) {
    return 0;
  }
  if (static_cast<long>(picture.width()) * picture.height() > kMaxFuzzedPixels) return 0;
  platform::PixelSurface surface(64, 48);
  toolkit::Canvas canvas(surface);
  try {
    picture.draw(canvas, -3, -2);
  } catch (const pictures::EJPEG&) {
  }
  const std::size_t decodes = pictures::jpegDecodeCount();
  try {
    picture.draw(canvas, 1, 1);
  } catch (const toolkit::Exception&) {
    __builtin_trap();  // a failed decoding must be reported once only
  }
  if (pictures::jpegDecodeCount() != decodes) __builtin_trap();  // decoded twice
  return 0;
}
