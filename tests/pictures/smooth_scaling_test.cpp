// Pictures drawn at a window's scale: enlarged with bilinear smoothing, as a browser enlarges an
// <img>, shrunk by averaging the area each pixel covers, scaled once and kept.
#include "pictures/smooth_scaling.h"

#include <gtest/gtest.h>

#include <vector>

#include "pictures/bitmap.h"
#include "pictures/image.h"
#include "pictures/scaled_picture.h"
#include "tests/pictures/fixtures/bmp_fixture.h"
#include "tests/pictures/fixtures/stored_form.h"
#include "toolkit/application.h"

namespace {

using platform::Color;
using platform::PixelSurface;

pictures::TBitmap bitmap(int width, int height, std::vector<Color> pixels) {
  pictures::TBitmap b;
  b.loadFromPayload(fixtures::encodeBmp(fixtures::bmp24(width, height, std::move(pixels))));
  return b;
}

std::vector<Color> row(const PixelSurface& s, int y) {
  return {s.row(y), s.row(y) + s.width()};
}

constexpr Color black = 0x000000;
constexpr Color white = 0xFFFFFF;
constexpr Color face = 0x123456;

}  // namespace

TEST(SmoothScaling, EnlargesWithBlendedNeighboursNotBlocks) {
  pictures::TBitmap b = bitmap(2, 1, {black, white});
  PixelSurface out(4, 1, face);
  toolkit::Canvas canvas(out);
  pictures::drawSmoothlyScaled(b, canvas, 2, 1);
  // Samples at x = -0.25, 0.25, 0.75, 1.25 of the picture, kept inside it at the edges.
  EXPECT_EQ(row(out, 0), (std::vector<Color>{black, 0x404040, 0xBFBFBF, white}));
}

TEST(SmoothScaling, SizesRoundToWholePixelsAndTheCanvasClipHolds) {
  pictures::TBitmap b = bitmap(5, 3, std::vector<Color>(15, 0x808080));
  EXPECT_EQ(pictures::scaledSize(b, 3, 2), (platform::Size{8, 5}));  // 7.5 → 8, 4.5 → 5

  PixelSurface out(10, 6, face);
  toolkit::Canvas clipped = toolkit::Canvas(out).clippedTo({2, 1, 3, 2});
  pictures::drawSmoothlyScaled(b, clipped, 3, 2);
  for (int y = 0; y < 6; ++y)
    for (int x = 0; x < 10; ++x) {
      const bool inside = x >= 2 && x < 5 && y >= 1 && y < 3;
      EXPECT_EQ(out.pixel(x, y), inside ? 0x808080 : face) << x << ", " << y;
    }
}

TEST(SmoothScaling, ATransparentPictureLeavesItsKeyColourOutAndBlendsItsEdge) {
  // The bottom-left pixel's colour (white) is the key.
  pictures::TBitmap b = bitmap(2, 1, {white, black});
  b.setTransparent(true);
  PixelSurface out(4, 1, face);
  toolkit::Canvas canvas(out);
  pictures::drawSmoothlyScaled(b, canvas, 2, 1);
  EXPECT_EQ(out.pixel(0, 0), face) << "wholly left out";
  EXPECT_EQ(out.pixel(3, 0), black) << "wholly covered";
  EXPECT_NE(out.pixel(1, 0), face) << "the edge is partly covered";
  EXPECT_NE(out.pixel(2, 0), black) << "the edge is partly covered";
}

TEST(SmoothScaling, ShrinksByAveragingTheAreaEachPixelCovers) {
  // At 2/3 each result pixel covers one and a half source pixels.
  pictures::TBitmap b = bitmap(3, 1, {black, white, black});
  PixelSurface out(2, 1, face);
  toolkit::Canvas canvas(out);
  pictures::drawSmoothlyScaled(b, canvas, 2, 3);
  EXPECT_EQ(row(out, 0), (std::vector<Color>{0x555555, 0x555555}));  // (0 + 255 / 2) / 1.5

  // A one-pixel line shrunk to a third is averaged in, not dropped or kept whole.
  std::vector<Color> column(18, white);
  for (int y = 0; y < 3; ++y) column[y * 6 + 2] = black;
  pictures::TBitmap lines = bitmap(6, 3, column);
  PixelSurface thin(2, 1, face);
  toolkit::Canvas thinCanvas(thin);
  pictures::drawSmoothlyScaled(lines, thinCanvas, 1, 3);
  EXPECT_EQ(row(thin, 0), (std::vector<Color>{0xAAAAAA, white}));
}

TEST(SmoothScaling, AShrunkTransparentPictureGetsNoFringeOfItsKeyColour) {
  // White is the key; the black stroke shrunk to half a pixel is black, half covering.
  pictures::TBitmap b = bitmap(4, 1, {white, black, black, white});
  b.setTransparent(true);
  PixelSurface out(2, 1, face);
  toolkit::Canvas canvas(out);
  pictures::drawSmoothlyScaled(b, canvas, 1, 2);
  const Color halfOverFace = 0x091A2B;  // black over 0x123456 at coverage 128 of 255
  EXPECT_EQ(row(out, 0), (std::vector<Color>{halfOverFace, halfOverFace}));
}

namespace {

// A picture that counts its drawings.
class CountedGraphic : public pictures::TGraphic {
 public:
  int width() const override { return 2; }
  int height() const override { return 2; }
  bool empty() const override { return false; }
  void draw(toolkit::Canvas& canvas, int x, int y) override {
    ++drawings;
    canvas.fillRect({x, y, 2, 2}, 0x406080);
  }
  int drawings = 0;
};

}  // namespace

TEST(ScaledPicture, IsScaledOnceForWhatShowsAndDrawnFromThenOn) {
  CountedGraphic graphic;
  pictures::ScaledPicture scaled;
  PixelSurface out(5, 5, face);
  const platform::Rect shown{0, 0, 3, 5};  // the control cuts the 4 × 4 picture
  int drawingsOfTheScaling = 0;
  for (const platform::Rect clip : {platform::Rect{0, 0, 1, 1}, platform::Rect{0, 0, 5, 5}}) {
    toolkit::Canvas canvas = toolkit::Canvas(out).clippedTo(clip);
    scaled.draw(graphic, canvas, shown, 2, 1);
    if (drawingsOfTheScaling == 0) drawingsOfTheScaling = graphic.drawings;
  }
  EXPECT_GT(drawingsOfTheScaling, 0);
  EXPECT_EQ(graphic.drawings, drawingsOfTheScaling) << "the second drawing scaled it again";
  EXPECT_TRUE(scaled.made());
  EXPECT_EQ(row(out, 0), (std::vector<Color>{0x406080, 0x406080, 0x406080, face, face}))
      << "the first drawing, clipped to one pixel, scaled all that shows";
  EXPECT_EQ(out.pixel(0, 4), face) << "below the 4-pixel picture";
  scaled.reset();
  EXPECT_FALSE(scaled.made());
}

namespace {

// A window with one picture control, 2 × 1 pixels in a 4 × 2 control.
class PictureForm : public toolkit::TForm {
 public:
  explicit PictureForm(toolkit::TApplication& app) : TForm(app, "PictureForm") {}
  void build() override {
    setDesignedBounds(0, 0, 6, 3);
    setColor(face);
    image = &add<pictures::TImage>("Image1");
    image->setBounds(0, 0, 4, 2);
    image->loadPictureData(fixtures::storedForm(
        "TBitmap", fixtures::encodeBmp(fixtures::bmp24(2, 1, {black, white}))));
  }
  pictures::TImage* image = nullptr;
};

PixelSurface painted(toolkit::TForm& form) {
  PixelSurface s(form.clientWidth(), form.clientHeight());
  form.paintRect(s.view(), {0, 0, s.width(), s.height()});
  return s;
}

}  // namespace

TEST(SmoothScaling, APictureFollowsItsWindowsScaleAtLoad) {
  PictureForm* form = nullptr;
  toolkit::TApplication app("Test", nullptr);
  app.CreateForm(form);
  form->scaleAtLoad(96, 26);  // twice the designed text height
  ASSERT_EQ(form->image->bounds(), (platform::Rect{0, 0, 8, 4}));
  const PixelSurface s = painted(*form);
  EXPECT_EQ(row(s, 0), (std::vector<Color>{black, 0x404040, 0xBFBFBF, white, face, face, face, face,
                                           face, face, face, face}));
  EXPECT_EQ(s.pixel(0, 1), black) << "one picture row makes two";
  EXPECT_EQ(s.pixel(0, 2), face);
  EXPECT_TRUE(form->image->keepsScaledPicture());
}
