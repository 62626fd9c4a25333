// Pictures drawn at a window's scale: enlarged with bilinear smoothing, as a browser enlarges an
// <img>, where the display says pictures follow the layout; at natural size elsewhere.
#include "pictures/smooth_scaling.h"

#include <gtest/gtest.h>

#include <vector>

#include "pictures/bitmap.h"
#include "pictures/image.h"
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

TEST(SmoothScaling, APictureFollowsTheWindowsScaleOnlyWhereTheDisplaySaysSo) {
  for (const bool follow : {false, true}) {
    PictureForm* form = nullptr;
    toolkit::TApplication app("Test", nullptr);
    app.CreateForm(form);
    form->setPicturesFollowScale(follow);
    form->scaleAtLoad(96, 26);  // twice the designed text height
    ASSERT_EQ(form->image->bounds(), (platform::Rect{0, 0, 8, 4}));
    const PixelSurface s = painted(*form);
    if (follow) {
      EXPECT_EQ(row(s, 0), (std::vector<Color>{black, 0x404040, 0xBFBFBF, white, face, face, face,
                                               face, face, face, face, face}));
      EXPECT_EQ(s.pixel(0, 1), black) << "one picture row makes two";
      EXPECT_EQ(s.pixel(0, 2), face);
    } else {
      EXPECT_EQ(row(s, 0), (std::vector<Color>{black, white, face, face, face, face, face, face,
                                               face, face, face, face}));
      EXPECT_EQ(s.pixel(0, 1), face) << "natural size";
    }
  }
}
