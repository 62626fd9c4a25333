/*
 * Converts the surface's colours to the bytes the screen expects. convertRect copies rows directly
 * when the layouts agree; otherwise each pixel goes through pixelValue, which picks cube, ramps or
 * plain masks, and then store, which sets the byte order. nearestColour and nearestAllocated serve
 * the set-up of the cube and ramps, filling in colours that could not be allocated.
 */
#include "platform/xcb/pixel_format.h"

#include <bit>
#include <cstring>

namespace platform::xcb {

namespace {

// Puts an 8-bit channel value into the bits of `mask`, keeping its top bits.
std::uint32_t channel(std::uint32_t value8, std::uint32_t mask) {
  // Without this, countr_zero would give 32, and shifting a 32-bit value by that much is
  // undefined.
  if (mask == 0) return 0;
  const int shift = std::countr_zero(mask);
  const int bits = std::popcount(mask);
  // For the mask 0xF800 (5 bits from bit 11), 255 becomes 31 and then 0xF800.
  const std::uint32_t scaled = bits >= 8 ? value8 << (bits - 8) : value8 >> (8 - bits);
  return (scaled << shift) & mask;
}

// 0x112233 in three bytes is stored as 33 22 11, or as 11 22 33 when big-endian.
void store(std::uint8_t* out, std::uint32_t value, int bytes, bool bigEndian) {
  for (int i = 0; i < bytes; ++i) {
    const int shift = 8 * (bigEndian ? bytes - 1 - i : i);
    out[i] = static_cast<std::uint8_t>(value >> shift);
  }
}

// The entry of a ramp of `levels.size()` levels evenly spread over 0-255 nearest to `value8`.
std::uint32_t rampLevel(std::uint32_t value8, const std::vector<std::uint32_t>& levels) {
  const std::size_t last = levels.size() - 1;
  // Adding 127 rounds to the nearest level: with 32 levels, 128 gives 4095 / 255, level 16. The
  // list must not be empty.
  return levels[(value8 * last + 127) / 255];
}

}  // namespace

bool PixelFormat::isPlain32() const {
  return bitsPerPixel == 32 && !bigEndian && cube.empty() && ramps[0].empty() &&
         redMask == 0xFF0000 && greenMask == 0x00FF00 && blueMask == 0x0000FF;
}

int cubeIndex(Color c) {
  // 128 gives 767 / 255, step 3, whose level 153 is nearer than step 2's 102.
  const auto step = [](std::uint32_t v) { return static_cast<int>((v * 5 + 127) / 255); };
  // 0xFF8000 has steps 5, 3 and 0, so its index is 198.
  return (step(c >> 16 & 0xFF) * 6 + step(c >> 8 & 0xFF)) * 6 + step(c & 0xFF);
}

std::size_t nearestColour(std::span<const Color> palette, Color c) {
  const auto distance = [c](Color p) {
    std::uint32_t sum = 0;
    for (int shift : {16, 8, 0}) {
      const int d = static_cast<int>(p >> shift & 0xFF) - static_cast<int>(c >> shift & 0xFF);
      sum += static_cast<std::uint32_t>(d * d);
    }
    return sum;
  };
  std::size_t best = 0;
  // The strict comparison keeps the lowest index among equally near colours.
  for (std::size_t i = 1; i < palette.size(); ++i)
    if (distance(palette[i]) < distance(palette[best])) best = i;
  return best;
}

std::vector<std::uint32_t> nearestAllocated(std::span<const std::optional<std::uint32_t>> levels,
                                            std::uint32_t fallback) {
  std::vector<std::uint32_t> filled(levels.size(), fallback);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    // Look outwards from i, the darker side first.
    for (std::size_t d = 0; d < levels.size(); ++d) {
      // The test of d comes first because i - d is unsigned and would wrap below zero.
      if (d <= i && levels[i - d]) {
        filled[i] = *levels[i - d];
        break;
      }
      if (i + d < levels.size() && levels[i + d]) {
        filled[i] = *levels[i + d];
        break;
      }
    }
  }
  return filled;
}

std::uint32_t pixelValue(Color c, const PixelFormat& f) {
  if (!f.cube.empty()) return f.cube[static_cast<std::size_t>(cubeIndex(c))];
  if (!f.ramps[0].empty())
    return (rampLevel(c >> 16 & 0xFF, f.ramps[0]) & f.redMask) |
           (rampLevel(c >> 8 & 0xFF, f.ramps[1]) & f.greenMask) |
           (rampLevel(c & 0xFF, f.ramps[2]) & f.blueMask);
  return channel(c >> 16 & 0xFF, f.redMask) | channel(c >> 8 & 0xFF, f.greenMask) |
         channel(c & 0xFF, f.blueMask);
}

void convertRect(const SurfaceView& surface, const Rect& r, const PixelFormat& f, std::uint8_t* out,
                 std::size_t outStride) {
  const int bytes = f.bitsPerPixel / 8;
  for (int y = r.top; y < r.bottom(); ++y, out += outStride) {
    // The input is addressed from the surface's origin, while out already starts at the rectangle.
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
