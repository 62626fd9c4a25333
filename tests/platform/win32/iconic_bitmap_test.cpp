#include "platform/win32/iconic_bitmap.h"

#include <gtest/gtest.h>

#include "platform/pixel_surface.h"

namespace platform::win32 {
namespace {

TEST(IconicBitmapTest, TheFittedSizeKeepsTheProportionsWithinTheLimit) {
  struct Case {
    Size image, limit, fitted;
  };
  const Case cases[] = {
      {{633, 466}, {200, 120}, {163, 120}},  // the main window in a typical thumbnail
      {{633, 466}, {200, 200}, {200, 147}},
      {{633, 466}, {633, 466}, {633, 466}},    // fits: unchanged
      {{633, 466}, {4000, 4000}, {633, 466}},  // never enlarged
      {{1000, 1}, {10, 10}, {10, 1}},          // at least one pixel high
      {{0, 466}, {200, 120}, {0, 0}},
      {{633, 466}, {0, 120}, {0, 0}},
  };
  for (const Case& c : cases) {
    const Size fitted = fittedSize(c.image, c.limit);
    EXPECT_EQ(fitted.width, c.fitted.width) << c.image.width << "×" << c.image.height;
    EXPECT_EQ(fitted.height, c.fitted.height) << c.image.width << "×" << c.image.height;
  }
}

TEST(IconicBitmapTest, EachPixelIsTheOpaqueAverageOfThePixelsItCovers) {
  // 4 × 2: a white left half, and on the right a black and a red column.
  PixelSurface window(4, 2, 0xFFFFFF);
  for (int y = 0; y < 2; ++y) {
    window.row(y)[2] = 0x000000;
    window.row(y)[3] = 0xFF0000;
  }
  const IconicBitmap half = iconicBitmapOf(window.view(), {2, 1});
  ASSERT_EQ(half.size.width, 2);
  ASSERT_EQ(half.size.height, 1);
  EXPECT_EQ(half.pixels, (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFF800000}));

  const IconicBitmap whole = iconicBitmapOf(window.view(), {10, 10});
  ASSERT_EQ(whole.size.width, 4);
  EXPECT_EQ(whole.pixels,
            (std::vector<std::uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFF000000, 0xFFFF0000, 0xFFFFFFFF,
                                        0xFFFFFFFF, 0xFF000000, 0xFFFF0000}));
}

TEST(IconicBitmapTest, AViewWithAStrideReadsOnlyItsOwnPixels) {
  // The left 2 × 2 of a 4 × 2 surface, whose right half would darken the average.
  PixelSurface surface(4, 2, 0x000000);
  for (int y = 0; y < 2; ++y) surface.row(y)[0] = surface.row(y)[1] = 0x204060;
  SurfaceView left = surface.view();
  left.width = 2;
  const IconicBitmap one = iconicBitmapOf(left, {1, 1});
  EXPECT_EQ(one.pixels, std::vector<std::uint32_t>{0xFF204060});
  EXPECT_TRUE(iconicBitmapOf(SurfaceView{}, {10, 10}).pixels.empty());
}

}  // namespace
}  // namespace platform::win32
