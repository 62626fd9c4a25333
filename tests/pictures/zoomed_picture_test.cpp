#include "pictures/zoomed_picture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using pictures::drawZoomed;
using platform::Color;
using platform::PixelSurface;

constexpr Color kBackground = 0x123456;

// A picture whose every pixel differs: red counts columns, green rows.
PixelSurface gradient(int width, int height) {
  PixelSurface p(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      p.row(y)[x] = static_cast<Color>((x * 16) << 16 | (y * 16) << 8);
  return p;
}

int channel(Color c, int shift) {
  return static_cast<int>((c >> shift) & 0xFFu);
}

TEST(ZoomedPicture, AtItsOwnScaleAndAWholePixelOffsetItIsCopiedExactly) {
  const PixelSurface source = gradient(8, 6);
  PixelSurface view(12, 10, 0);
  toolkit::Canvas canvas(view);
  drawZoomed(source, canvas, {1.0, 3, 2}, kBackground);
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 12; ++x) {
      const bool inside = x >= 3 && x < 11 && y >= 2 && y < 8;
      EXPECT_EQ(view.pixel(x, y), inside ? source.pixel(x - 3, y - 2) : kBackground)
          << x << "," << y;
    }
}

TEST(ZoomedPicture, EnlargedItIsSmoothNotBlocky) {
  PixelSurface source(2, 1);
  source.row(0)[0] = 0x000000;
  source.row(0)[1] = 0xFF0000;
  PixelSurface view(16, 8, 0);
  toolkit::Canvas canvas(view);
  drawZoomed(source, canvas, {8.0, 0, 0}, kBackground);
  // Red rises step by step across the middle instead of jumping from one block to the next.
  int previous = -1, distinct = 0;
  for (int x = 0; x < 16; ++x) {
    const int red = channel(view.pixel(x, 3), 16);
    EXPECT_GE(red, previous);
    if (red != previous) ++distinct;
    previous = red;
  }
  EXPECT_GE(distinct, 8);
  EXPECT_EQ(view.pixel(0, 0), 0x000000u);
  EXPECT_EQ(view.pixel(15, 7), 0xFF0000u);
}

TEST(ZoomedPicture, ReducedEachPixelAveragesTheAreaItCovers) {
  // Stripes one pixel wide, drawn at a third of their size: every view pixel covers three
  // stripes, so each is the mean of black, white, black or of white, black, white.
  PixelSurface stripes(30, 3);
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 30; ++x) stripes.row(y)[x] = x % 2 == 0 ? 0x000000 : 0xFFFFFF;
  PixelSurface view(10, 1, 0);
  toolkit::Canvas canvas(view);
  drawZoomed(stripes, canvas, {1.0 / 3, 0, 0}, kBackground);
  for (int x = 0; x < 10; ++x) {
    const int expected = x % 2 == 0 ? 85 : 170;
    EXPECT_NEAR(channel(view.pixel(x, 0), 0), expected, 2) << x;
  }
}

TEST(ZoomedPicture, OnlyTheClipIsDrawn) {
  const PixelSurface source = gradient(8, 8);
  PixelSurface whole(20, 20, 0);
  toolkit::Canvas all(whole);
  drawZoomed(source, all, {2.5, 0.25, 0.75}, kBackground);

  PixelSurface part(20, 20, 0xABCDEF);
  toolkit::Canvas clipped = toolkit::Canvas(part).clippedTo({5, 6, 7, 4});
  drawZoomed(source, clipped, {2.5, 0.25, 0.75}, kBackground);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      const bool inClip = x >= 5 && x < 12 && y >= 6 && y < 10;
      EXPECT_EQ(part.pixel(x, y), inClip ? whole.pixel(x, y) : 0xABCDEFu) << x << "," << y;
    }
}

}  // namespace
