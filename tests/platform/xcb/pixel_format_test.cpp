#include "platform/xcb/pixel_format.h"

#include <gtest/gtest.h>

namespace platform::xcb {
namespace {

PixelSurface twoPixels() {
  PixelSurface s(2, 1);
  s.row(0)[0] = 0xFF8040;
  s.row(0)[1] = 0x0000FF;
  return s;
}

TEST(PixelFormatTest, ConvertsToTheScreensLayout) {
  PixelFormat rgb565;
  rgb565.bitsPerPixel = 16;
  rgb565.redMask = 0xF800;
  rgb565.greenMask = 0x07E0;
  rgb565.blueMask = 0x001F;
  PixelFormat rgb565Big = rgb565;
  rgb565Big.bigEndian = true;
  PixelFormat bgr24;
  bgr24.bitsPerPixel = 24;
  bgr24.redMask = 0x0000FF;
  bgr24.blueMask = 0xFF0000;
  PixelFormat cube;
  cube.bitsPerPixel = 8;
  for (std::uint32_t i = 0; i < 216; ++i) cube.cube.push_back(i + 16);
  struct Case {
    const char* what;
    PixelFormat format;
    std::vector<std::uint8_t> bytes;
  };
  const Case cases[] = {
      {"32-bit", PixelFormat{}, {0x40, 0x80, 0xFF, 0x00, 0xFF, 0x00, 0x00, 0x00}},
      // red 31, green 32, blue 8: 0xFC08; blue 31: 0x001F
      {"16-bit 565", rgb565, {0x08, 0xFC, 0x1F, 0x00}},
      {"16-bit 565 big endian", rgb565Big, {0xFC, 0x08, 0x00, 0x1F}},
      {"24-bit blue high", bgr24, {0xFF, 0x80, 0x40, 0x00, 0x00, 0xFF}},
      // red step 5, green 3 (0x80 = 128 → 2.5 rounds to 3), blue 1; pure blue step 5
      {"colour cube", cube, {5 * 36 + 3 * 6 + 1 + 16, 5 + 16}},
  };
  PixelSurface surface = twoPixels();
  for (const Case& c : cases) {
    std::vector<std::uint8_t> out(c.bytes.size(), 0xAA);
    convertRect(surface.view(), {0, 0, 2, 1}, c.format, out.data(), out.size());
    EXPECT_EQ(out, c.bytes) << c.what;
  }
}

TEST(PixelFormatTest, WritesOnlyTheRectangleAtTheGivenStride) {
  PixelSurface s(3, 2, 0x010203);
  s.row(1)[2] = 0x0A0B0C;
  std::vector<std::uint8_t> out(2 * 8, 0);
  convertRect(s.view(), {1, 0, 2, 2}, PixelFormat{}, out.data(), 8);
  EXPECT_EQ(out[12], 0x0C);
  EXPECT_EQ(out[13], 0x0B);
  EXPECT_EQ(out[14], 0x0A);
  EXPECT_EQ(out[0], 0x03);
}

}  // namespace
}  // namespace platform::xcb
