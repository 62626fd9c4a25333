#include <gtest/gtest.h>

#include <vector>

#include "pictures/bitmap.h"
#include "tests/pictures/fixtures/bmp_fixture.h"
#include "toolkit/canvas.h"

namespace {

using platform::Color;
using platform::rgb;

constexpr Color kWhite = platform::clWhite, kInk = rgb(0, 0, 255), kNearWhite = rgb(254, 255, 255);

pictures::TBitmap bitmapOf(const fixtures::BmpRecipe& recipe) {
  pictures::TBitmap bitmap;
  bitmap.loadFromPayload(fixtures::encodeBmp(recipe));
  return bitmap;
}

// A backdrop where every pixel differs from its neighbours and from the bitmaps' colours.
platform::PixelSurface backdrop(int width, int height) {
  platform::PixelSurface surface(width, height);
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x)
      surface.row(y)[x] =
          rgb(static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(20 + y), 99);
  return surface;
}

// What a surface should hold after `bitmap` is drawn at x, y of a canvas clipped to `clip`
// (surface coordinates), worked out pixel by pixel.
std::vector<Color> expectedAfterDraw(const platform::PixelSurface& before,
                                     const platform::Rect& clip, const pictures::TBitmap& bitmap,
                                     int x, int y, bool transparent) {
  std::vector<Color> result = before.pixels();
  const Color key = bitmap.pixel(0, bitmap.height() - 1);
  for (int by = 0; by < bitmap.height(); ++by)
    for (int bx = 0; bx < bitmap.width(); ++bx) {
      const platform::Point at{clip.left + x + bx, clip.top + y + by};
      if (!clip.contains(at) || at.x >= before.width() || at.y >= before.height()) continue;
      if (transparent && bitmap.pixel(bx, by) == key) continue;
      result[static_cast<std::size_t>(at.y) * before.width() + at.x] = bitmap.pixel(bx, by);
    }
  return result;
}

// A two-colour banner: white ground, blue ink, a near-white pixel at 2, 1; bottom-left white.
fixtures::BmpRecipe banner() {
  return fixtures::bmp24(4, 3,
                         {kWhite, kInk, kInk, kWhite,      //
                          kInk, kWhite, kNearWhite, kInk,  //
                          kWhite, kInk, kInk, kWhite});
}

TEST(BitmapDrawTest, OpaqueCopiesEveryPixel) {
  pictures::TBitmap bitmap = bitmapOf(banner());
  platform::PixelSurface surface = backdrop(8, 6);
  const auto expected = expectedAfterDraw(surface, {0, 0, 8, 6}, bitmap, 2, 1, false);
  toolkit::Canvas canvas(surface);
  bitmap.draw(canvas, 2, 1);
  EXPECT_EQ(surface.pixels(), expected);
  EXPECT_FALSE(bitmap.hasMask());
}

// A bitmap whose rows stay in the file until drawn draws only what the canvas shows, and the
// same pixels as a converted one: rows from the bottom up, an odd width, partly off the clip.
TEST(BitmapDrawTest, UnconvertedRowsDrawLikeConvertedOnes) {
  std::vector<Color> colours;
  for (int i = 0; i < 5 * 4; ++i) colours.push_back(rgb(static_cast<std::uint8_t>(i * 12), 7, 200));
  const auto bytes = fixtures::encodeBmp(fixtures::bmp24(5, 4, colours));
  pictures::TBitmap converted, unconverted;
  converted.loadFromPayload(bytes);
  unconverted.loadFromPayload(bytes, pictures::PayloadStorage::Static);
  for (const platform::Rect clip : {platform::Rect{0, 0, 9, 7}, platform::Rect{3, 2, 3, 3}}) {
    for (const platform::Point at : {platform::Point{1, 2}, platform::Point{-2, -1}}) {
      platform::PixelSurface surface = backdrop(9, 7);
      const auto expected = expectedAfterDraw(surface, clip, converted, at.x, at.y, false);
      toolkit::Canvas canvas = toolkit::Canvas(surface).child(clip);
      unconverted.draw(canvas, at.x, at.y);
      EXPECT_EQ(surface.pixels(), expected) << clip.left << "," << at.x;
    }
  }
}

TEST(BitmapDrawTest, TransparentLeavesKeyColouredPixelsAndDrawsNearWhite) {
  pictures::TBitmap bitmap = bitmapOf(banner());
  bitmap.setTransparent(true);
  platform::PixelSurface surface = backdrop(8, 6);
  const platform::PixelSurface before = surface;
  toolkit::Canvas canvas(surface);
  bitmap.draw(canvas, 2, 1);
  EXPECT_EQ(surface.pixel(2, 1), before.pixel(2, 1));  // white ground: destination shows
  EXPECT_EQ(surface.pixel(3, 2), before.pixel(3, 2));  // white inside the lettering too
  EXPECT_EQ(surface.pixel(3, 1), kInk);
  EXPECT_EQ(surface.pixel(4, 2), kNearWhite);  // 254, 255, 255 is not the key colour
  EXPECT_EQ(surface.pixels(), expectedAfterDraw(before, {0, 0, 8, 6}, bitmap, 2, 1, true));
  EXPECT_TRUE(bitmap.hasMask());
}

TEST(BitmapDrawTest, KeyColourFollowsTheBottomLeftPixel) {
  fixtures::BmpRecipe recipe = banner();
  recipe.colours[8] = kInk;  // bottom-left now blue: blue is see-through, white is drawn
  pictures::TBitmap bitmap = bitmapOf(recipe);
  bitmap.setTransparent(true);
  platform::PixelSurface surface = backdrop(4, 3);
  const platform::PixelSurface before = surface;
  toolkit::Canvas canvas(surface);
  bitmap.draw(canvas, 0, 0);
  EXPECT_EQ(surface.pixel(0, 0), kWhite);
  EXPECT_EQ(surface.pixel(1, 0), before.pixel(1, 0));
  EXPECT_EQ(surface.pixels(), expectedAfterDraw(before, {0, 0, 4, 3}, bitmap, 0, 0, true));
}

TEST(BitmapDrawTest, EightBitKeyIsTheTableEntrysColour) {
  // Entries 0 and 255 are both white; the bottom-left pixel uses 255, so pixels of entry 0 are
  // see-through too.
  fixtures::BmpRecipe recipe;
  recipe.bitsPerPixel = 8;
  recipe.width = 3;
  recipe.height = 2;
  recipe.palette.assign(256, kInk);
  recipe.palette[0] = recipe.palette[255] = kWhite;
  recipe.indices = {0, 1, 0, 255, 1, 1};
  pictures::TBitmap bitmap = bitmapOf(recipe);
  bitmap.setTransparent(true);
  platform::PixelSurface surface = backdrop(3, 2);
  const platform::PixelSurface before = surface;
  toolkit::Canvas canvas(surface);
  bitmap.draw(canvas, 0, 0);
  EXPECT_EQ(surface.pixel(0, 0), before.pixel(0, 0));
  EXPECT_EQ(surface.pixel(2, 0), before.pixel(2, 0));
  EXPECT_EQ(surface.pixel(1, 0), kInk);
}

struct ClipCase {
  const char* name;
  platform::Rect control;  // the canvas the picture is drawn into, in surface coordinates
  int x, y;
  bool transparent;
  friend void PrintTo(const ClipCase& c, std::ostream* out) { *out << c.name; }
};

class BitmapClipping : public testing::TestWithParam<ClipCase> {};

TEST_P(BitmapClipping, TouchesOnlyPixelsInsideTheCanvas) {
  const ClipCase& c = GetParam();
  fixtures::BmpRecipe recipe = banner();
  recipe.width = 7;
  recipe.height = 5;
  recipe.colours.clear();
  for (int i = 0; i < 35; ++i)
    recipe.colours.push_back(i % 3 == 0 ? kWhite : rgb(0, 0, static_cast<std::uint8_t>(i)));
  pictures::TBitmap bitmap = bitmapOf(recipe);
  bitmap.setTransparent(c.transparent);
  platform::PixelSurface surface = backdrop(12, 9);
  const platform::PixelSurface before = surface;
  toolkit::Canvas whole(surface);
  toolkit::Canvas control = whole.child(c.control);
  bitmap.draw(control, c.x, c.y);
  EXPECT_EQ(surface.pixels(), expectedAfterDraw(before, c.control.intersected({0, 0, 12, 9}),
                                                bitmap, c.x, c.y, c.transparent));
}

INSTANTIATE_TEST_SUITE_P(
    Bitmap, BitmapClipping,
    testing::Values(ClipCase{"CutAtTheControlsRightAndBottom", {2, 2, 5, 4}, 0, 0, false},
                    ClipCase{"TransparentCutAtTheControl", {2, 2, 5, 4}, 0, 0, true},
                    ClipCase{"TransparentOffTheTopLeft", {1, 1, 6, 6}, -3, -2, true},
                    ClipCase{"TransparentPastTheSurface", {8, 6, 9, 9}, 0, 0, true},
                    ClipCase{"ControlLargerThanPicture", {0, 0, 12, 9}, 1, 1, true},
                    ClipCase{"WhollyOutside", {0, 0, 5, 5}, 6, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
