#include "platform/xcb/pixel_format.h"

#include <bit>
#include <cstring>

namespace platform::xcb {

namespace {

// Puts an 8-bit channel value into the bits of `mask`, keeping its top bits.
std::uint32_t channel(std::uint32_t value8, std::uint32_t mask) {
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  const std::uint32_t scaled = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
  return (scaled << shift) & mask;
}

void store(std::uint8_t* out, std::uint32_t value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    out[i] = static_cast<std::uint8_t>(value >> shift);
  }
}

}  // namespace

bool PixelFormat::isPlain32() const {
  return bitsPerPixel == 32 && !bigEndian && cube.empty() && redMask == 0xFF0000 &&
         greenMask == 0x00FF00 && blueMask == 0x0000FF;
}

int cubeIndex(Color c) {
  const auto step = [](std::uint32_t v) { return static_cast<int>((v * 5 + 127) / 255); };
  return (step(c >> 16 & 0xFF) * 6 + step(c >> 8 & 0xFF)) * 6 + step(c & 0xFF);
}

std::uint32_t pixelValue(Color c, const PixelFormat& f) {
  if (!f.cube.empty()) return f.cube[static_cast<std::size_t>(cubeIndex(c))];
  return channel(c >> 16 & 0xFF, f.redMask) | channel(c >> 8 & 0xFF, f.greenMask) |
         channel(c & 0xFF, f.blueMask);
}

void convertRect(const SurfaceView& surface, const Rect& r, const PixelFormat& f, std::uint8_t* out,
                 std::size_t outStride) {
  const int bytes = f.bitsPerPixel / 8;
  for (int y = r.top; y < r.bottom(); ++y, out += outStride) {
    const Color* in = surface.row(y) + r.left;
    if (f.isPlain32()) {
      std::memcpy(out, in, static_cast<std::size_t>(r.width) * sizeof(Color));
      continue;
    }
    for (int x = 0; x < r.width; ++x)
      store(out + x * bytes, pixelValue(in[x], f), bytes, f.bigEndian);
  }
}

}  // namespace platform::xcb
