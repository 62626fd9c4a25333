#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/geometry.h"
#include "platform/pixel_surface.h"

namespace platform::xcb {

// How the screen stores a pixel in a ZPixmap image: true colour by channel masks; direct colour
// by channel masks through a ramp of allocated levels for each channel; or (for 8-bit
// colour-mapped screens) a 6 × 6 × 6 colour cube of allocated pixel values.
struct PixelFormat {
  int bitsPerPixel = 32;
  int scanlinePad = 32;
  bool bigEndian = false;
  std::uint32_t redMask = 0xFF0000;
  std::uint32_t greenMask = 0x00FF00;
  std::uint32_t blueMask = 0x0000FF;
  std::vector<std::uint32_t> cube;  // 216 pixel values, red slowest; empty for true colour
  // Direct colour: for red, green and blue, the channel's bits (within its mask) of each level,
  // darkest first, levels evenly spread over 0-255; empty otherwise.
  std::array<std::vector<std::uint32_t>, 3> ramps;

  bool isPlain32() const;  // 0x00RRGGBB little-endian words: the surface's own layout
};

// The index in a 6 × 6 × 6 cube of the colour nearest to `c` on each channel.
int cubeIndex(Color c);
// The 8-bit channel levels of the cube's six steps.
inline constexpr std::uint16_t cubeLevel(int step) {
  return static_cast<std::uint16_t>(step * 51);
}

// The index of the palette colour nearest to `c` (by the sum of squared channel differences);
// the palette must not be empty.
std::size_t nearestColour(std::span<const Color> palette, Color c);

// The levels that could be allocated as they are, and each one that could not replaced by the
// nearest one that could (the darker on a tie); `fallback` when none could.
std::vector<std::uint32_t> nearestAllocated(std::span<const std::optional<std::uint32_t>> levels,
                                            std::uint32_t fallback);

// The pixel value of `c` in format `f`.
std::uint32_t pixelValue(Color c, const PixelFormat& f);

// Writes the pixels of `r` in `surface` to `out` (the first byte of the rectangle's first row),
// `outStride` bytes a row.
void convertRect(const SurfaceView& surface, const Rect& r, const PixelFormat& f, std::uint8_t* out,
                 std::size_t outStride);

}  // namespace platform::xcb
