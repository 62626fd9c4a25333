/*
 * Compares the pixels shown in the real windows with the same pictures drawn alone, and checks the
 * sizes of the loaded pictures and the program's icon. The cover test builds its expected image in
 * the frame's own coordinates and adds the frame's origin when it reads the window. The icon tests
 * call the reader directly and open no window.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "pictures/embedded_pictures.h"
#include "pictures/icon_reader.h"
#include "tests/support/window_test.h"

using platform::Color;

namespace {

// What a picture alone would draw onto `under`: a copy of `under` with the picture on top.
platform::PixelSurface drawnOver(const platform::PixelSurface& under,
                                 const pictures::TImage& image) {
  platform::PixelSurface result = under;
  toolkit::Canvas canvas(result);
  // The child canvas starts at the control's corner, so drawing at 0, 0 puts the picture where the
  // control stands in its parent.
  toolkit::Canvas inside = canvas.child(image.bounds());
  image.Picture().graphic()->draw(inside, 0, 0);
  return result;
}

class PicturesTest : public WindowTest {};

}  // namespace

TEST_F(PicturesTest, TheCoverShowsTheTopLeftOfItsPictureWithSeeThroughBanners) {
  const platform::Point cover = Form1->Cover1->originInForm();
  // The cover picture alone, cut to the frame, as the base under the banners.
  platform::PixelSurface base(449, 449);
  // The surface has the frame's size, 449 by 449, so the 909 wide picture is cut at the right just
  // as the frame cuts it.
  toolkit::Canvas canvas(base);
  Form1->Image62->Picture().graphic()->draw(canvas, 0, 0);

  for (pictures::TImage* banner : {Form1->Image63, Form1->Image64, Form1->Image65}) {
    SCOPED_TRACE(banner->name());
    // Starts from the bare cover for each banner, which matches the window only while no banner
    // draws inside another's bounds.
    const platform::PixelSurface expected = drawnOver(base, *banner);
    int seeThrough = 0, drawn = 0;
    const platform::Rect r = banner->bounds();
    for (int y = r.top; y < r.bottom(); ++y) {
      for (int x = r.left; x < r.right(); ++x) {
        const Color shown = pixel(*Form1, cover.x + x, cover.y + y);
        // An ASSERT, so a misplaced banner gives one failure instead of one for each pixel.
        ASSERT_EQ(shown, expected.pixel(x, y)) << x << "," << y;
        (shown == base.pixel(x, y) ? seeThrough : drawn)++;
      }
    }
    EXPECT_GT(seeThrough, drawn) << "the white background lets the cover show through";
    EXPECT_GT(drawn, 100) << "the lettering is drawn";
  }
  // Away from the banners and the label, the cover picture itself.
  EXPECT_EQ(pixel(*Form1, cover.x + 10, cover.y + 100), base.pixel(10, 100));
  // 448 is the last row and column of the frame.
  EXPECT_EQ(pixel(*Form1, cover.x + 448, cover.y + 448), base.pixel(448, 448));
  EXPECT_EQ(decodesSinceStart(), 0u) << "the cover and banners are bitmaps";
}

TEST_F(PicturesTest, AnArrowShowsOnlyItsBlackTrianglesOverThePageFace) {
  const platform::Point arrow = Form1->Panah1->originInForm();
  for (int y = 0; y < 17; ++y) {
    for (int x = 0; x < 17; ++x) {
      // k is the width of both triangles in row y: 1 at y = 1, 7 at y = 7 and 1 again at y = 13.
      // Row 7 is therefore black at x = 1 to 7 and 9 to 15. The picture is 15 high, so rows 15 and
      // 16 must show the page's face.
      const int k = (y >= 1 && y <= 13) ? 7 - std::abs(y - 7) : 0;
      const bool black = (x >= 1 && x < 1 + k) || (x >= 9 && x < 9 + k);
      EXPECT_EQ(pixel(*Form1, arrow.x + x, arrow.y + y),
                black ? platform::clBlack : toolkit::colorToRGB(platform::clBtnFace))
          << x << "," << y;
    }
  }
}

TEST_F(PicturesTest, EveryImageControlHoldsItsPictureOfTheCataloguedSize) {
  for (int n = 1; n <= 60; ++n) {
    EXPECT_EQ(Form1->Image(n).Picture().width(), 453);
    EXPECT_EQ(Form1->Image(n).Picture().height(), 453);
  }
  for (int n = 1; n <= 14; ++n) {
    EXPECT_EQ(Form3->Image(n).Picture().width(), 470);
    EXPECT_EQ(Form3->Image(n).Picture().height(), 637);
  }
  EXPECT_EQ(Form1->Image62->Picture().width(), 909);
  EXPECT_EQ(Form2->Image1->Picture().width(), 909);
  EXPECT_EQ(Form2->Image2->Picture().width(), 176);
  // Image61 is an arrow like the three others, which is why the loop over the diagrams ends at 60.
  for (auto* arrow : {Form1->Panah1, Form1->Panah2, Form1->Panah3, Form1->Image61}) {
    EXPECT_EQ(arrow->Picture().width(), 17);
    EXPECT_EQ(arrow->Picture().height(), 15);
  }
}

TEST(MainIcon, IsA32By32SkullOfWhitesAndGreysWithSeeThroughCorners) {
  const platform::IconImage icon = pictures::mainIcon();
  ASSERT_EQ(icon.width, 32);
  ASSERT_EQ(icon.height, 32);
  int seeThrough = 0, opaque = 0;
  for (std::uint32_t argb : icon.argb) {
    // The top byte is the alpha. A pixel with none is skipped, since its colour is not seen.
    if (argb >> 24 == 0) {
      ++seeThrough;
      continue;
    }
    ++opaque;
    const auto r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    // Small differences between the channels still count as grey: 200, 205, 208 passes, 200, 200,
    // 209 does not.
    EXPECT_LE(std::max({r, g, b}) - std::min({r, g, b}), 8u) << "white, grey or black only";
  }
  EXPECT_EQ(icon.argb.front() >> 24, 0u) << "the top-left corner is see-through";
  EXPECT_GT(seeThrough, 100);
  EXPECT_GT(opaque, 100);
}

TEST(MainIcon, ReadingRejectsDataThatIsNoIcon) {
  // A complete header and one directory entry, 22 bytes in all, so the reader has to notice that
  // the image data lies outside the input.
  const std::vector<std::uint8_t> junk = {0, 0, 1, 0, 1, 0, 32,   32,   0, 0, 1, 0,
                                          4, 0, 0, 1, 0, 0, 0xFF, 0xFF, 0, 0};  // offset far beyond
  EXPECT_TRUE(pictures::readIcon(junk).argb.empty());
  EXPECT_TRUE(pictures::readIcon({}).argb.empty());
}
