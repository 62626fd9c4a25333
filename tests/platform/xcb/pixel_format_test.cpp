/*
 * Checks the conversion of 0xRRGGBB pixels to a screen's layout: channel masks at 16, 24 or 32
 * bits, a colour cube of allocated entries, or one ramp per channel. convertRect writes whole
 * rectangles and pixelValue gives a single pixel's number, which the stride test takes as its
 * reference for the bytes. The last test covers the substitutes for colours and levels that could
 * not be allocated.
 */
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
  // The green mask stays at its default, the middle byte: 0xFF8040 becomes 0x4080FF, stored low
  // byte first.
  PixelFormat bgr24;
  bgr24.bitsPerPixel = 24;
  bgr24.redMask = 0x0000FF;
  bgr24.blueMask = 0xFF0000;
  PixelFormat cube;
  cube.bitsPerPixel = 8;
  // Entry i holds pixel i + 16, so a bare cube index cannot pass for the looked-up pixel.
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
    // The buffer is exactly one row long, so its size also serves as the stride. The 0xAA filling
    // shows that the fourth byte of a 32-bit pixel is written as 0, not skipped.
    std::vector<std::uint8_t> out(c.bytes.size(), 0xAA);
    convertRect(surface.view(), {0, 0, 2, 1}, c.format, out.data(), out.size());
    EXPECT_EQ(out, c.bytes) << c.what;
  }
}

TEST(PixelFormatTest, WritesOnlyTheRectangleAtAStrideWiderThanItsRows) {
  // Each pixel tells its place: 0x00YYXX.
  PixelSurface s(5, 4);
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 5; ++x) s.row(y)[x] = static_cast<Color>(y << 8 | x);
  PixelFormat rgb565;
  rgb565.bitsPerPixel = 16;
  rgb565.redMask = 0xF800;
  rgb565.greenMask = 0x07E0;
  rgb565.blueMask = 0x001F;
  constexpr std::uint8_t untouched = 0xAA;
  const Rect r{1, 1, 3, 2};
  for (const PixelFormat& format : {PixelFormat{}, rgb565}) {
    const std::size_t bytes = static_cast<std::size_t>(format.bitsPerPixel) / 8;
    // 27 bytes for the 32-bit format and 17 for the 16-bit one.
    const std::size_t stride = 5 * bytes + 7;  // wider than the rectangle's row and unaligned
    // Room before and after, to catch a write outside the rectangle's rows.
    std::vector<std::uint8_t> out(stride * 4, untouched);
    // The rectangle's first pixel goes to the pointer passed in; its left and top choose only the
    // source pixels. Starting two pixels into row 1 keeps the output column different from the
    // source column.
    std::uint8_t* first = out.data() + stride + 2 * bytes;
    convertRect(s.view(), r, format, first, stride);
    for (std::size_t i = 0; i < out.size(); ++i) {
      const std::size_t row = i / stride, column = i % stride;
      // The 3 × 2 rectangle fills pixels 2 to 4 of the buffer's rows 1 and 2.
      const bool inside = row >= 1 && row < 3 && column >= 2 * bytes && column < 5 * bytes;
      if (!inside) {
        EXPECT_EQ(out[i], untouched) << "byte " << column << " of row " << row << " written";
        continue;
      }
      // x counts from the rectangle's left edge, which is source column 1, hence x + 1 below. The
      // buffer row needs no such shift, since source and output both begin at row 1.
      const std::size_t x = (column - 2 * bytes) / bytes;
      const std::uint32_t value = pixelValue(s.row(static_cast<int>(row))[x + 1], format);
      // Both formats are little endian, so byte k of a pixel is its value shifted right by 8k
      // bits.
      EXPECT_EQ(out[i], static_cast<std::uint8_t>(value >> 8 * ((column - 2 * bytes) % bytes)))
          << "byte " << column << " of row " << row;
    }
  }
}

TEST(PixelFormatTest, DirectColourLooksEachChannelUpInItsRamp) {
  PixelFormat direct;
  direct.bitsPerPixel = 32;
  // Four levels a channel, allocated at scattered entries.
  direct.ramps = {std::vector<std::uint32_t>{0x000000, 0x070000, 0x020000, 0xFF0000},
                  std::vector<std::uint32_t>{0x000100, 0x000000, 0x000900, 0x000400},
                  std::vector<std::uint32_t>{0x000003, 0x000005, 0x000000, 0x000001}};
  // A depth of 32 bits is not enough to be plain: with ramps, each channel has to be looked up.
  EXPECT_FALSE(direct.isPlain32());
  // Four levels lie 85 apart. For 0x552AAA, red 85 is level 1 (0x070000), green 42 level 0
  // (0x000100) and blue 170 level 2 (0x000000), together 0x070100.
  const struct {
    Color colour;
    std::uint32_t pixel;
  } cases[] = {
      {0x000000, 0x000103},
      {0xFFFFFF, 0xFF0401},
      {0x552AAA, 0x070100},  // levels 1, 0 (42 is nearer 0 than 85), 2
      {0xAA8080, 0x020900},  // 128 rounds to level 2
  };
  for (const auto& c : cases)
    EXPECT_EQ(pixelValue(c.colour, direct), c.pixel) << std::hex << c.colour;
}

TEST(PixelFormatTest, AColourThatCouldNotBeAllocatedBecomesTheNearestThereIs) {
  const std::vector<Color> palette = {0x000000, 0xFFFFFF, 0xFF0000, 0x0000C0, 0x808080};
  // The answer is an index into the palette, not a colour. 0xB0B0B0, for one, is 48 a channel from
  // the grey and 79 from white, so it gives 4.
  EXPECT_EQ(nearestColour(palette, 0xFF0000), 2u);
  EXPECT_EQ(nearestColour(palette, 0x0000FF), 3u);
  EXPECT_EQ(nearestColour(palette, 0xB0B0B0), 4u);
  EXPECT_EQ(nearestColour(palette, 0xF0F0F0), 1u);
  EXPECT_EQ(nearestColour(palette, 0x200000), 0u);

  using Levels = std::vector<std::optional<std::uint32_t>>;
  // Only levels 1 and 3 exist here. Level 2 is one step from both and takes 5, the lower one's
  // pixel.
  EXPECT_EQ(nearestAllocated(Levels{std::nullopt, 5, std::nullopt, 9, std::nullopt}, 0),
            (std::vector<std::uint32_t>{5, 5, 5, 9, 9}))
      << "each gap takes its nearest level, the darker on a tie";
  // With no level allocated, each one gets the fallback passed as the second argument.
  EXPECT_EQ(nearestAllocated(Levels{std::nullopt, std::nullopt}, 7),
            (std::vector<std::uint32_t>{7, 7}));
}

}  // namespace
}  // namespace platform::xcb
