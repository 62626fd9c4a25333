#include <gtest/gtest.h>

#include "tests/support/window_test.h"

namespace {

// The real windows built for a 144 dpi screen: the layout grows with the measured text height,
// the pictures do not.
class PicturesAtHighDensityTest : public WindowTest {
 protected:
  int screenPixelsPerInch() const override { return 144; }

  // Whether the control's room right of and below its picture is one plain colour inside the
  // frame's bevel: the picture is drawn once at its natural size, not stretched or repeated into
  // the enlarged control.
  static bool plainBeyondPicture(const pictures::TImage& image) {
    const platform::Point o = image.originInForm();
    const int width = image.width() - kBevel, height = image.height() - kBevel;
    const platform::Color face = pixel(*image.form(), o.x + width - 1, o.y + height - 1);
    for (int y = kBevel; y < height; ++y)
      for (int x = kBevel; x < width; ++x) {
        const bool beyond = x >= image.Picture().width() || y >= image.Picture().height();
        if (beyond && pixel(*image.form(), o.x + x, o.y + y) != face) return false;
      }
    return true;
  }
  static constexpr int kBevel = 2;
};

}  // namespace

TEST_F(PicturesAtHighDensityTest, TheWindowsGrowAndADiagramKeepsItsPixelSize) {
  ASSERT_GT(Form1->clientWidth(), 633) << "the layout is scaled at 144 dpi";
  const pictures::TImage& diagram = Form1->Image(18);
  ASSERT_GT(diagram.width(), diagram.Picture().width()) << "the frame outgrows its picture";
  click(Form1->RadioButton(18));
  EXPECT_TRUE(showsPicture(diagram));
  EXPECT_TRUE(plainBeyondPicture(diagram));
  EXPECT_EQ(diagram.Picture().width(), 453);
}

TEST_F(PicturesAtHighDensityTest, TheCoverPictureIsNotScaled) {
  const pictures::TImage& cover = *Form1->Image62;
  platform::PixelSurface natural(cover.Picture().width(), cover.Picture().height());
  toolkit::Canvas canvas(natural);
  cover.Picture().graphic()->draw(canvas, 0, 0);
  const platform::Point o = cover.originInForm();
  // Away from the banners and the forum address, which are drawn over it.
  for (const platform::Point p :
       {platform::Point{10, 100}, platform::Point{30, 20}, platform::Point{cover.width() - 2, 40}})
    EXPECT_EQ(pixel(*Form1, o.x + p.x, o.y + p.y), natural.pixel(p.x, p.y)) << p.x << "," << p.y;
}

TEST_F(PicturesAtHighDensityTest, ThePhotographAndThePortraitKeepTheirPixelSize) {
  whileModal({
      [&] { click(Form3->ModelButton(2)); },
      [&] {
        EXPECT_GT(Form3->Image(2).width(), Form3->Image(2).Picture().width());
        EXPECT_TRUE(showsPicture(Form3->Image(2)));
        EXPECT_TRUE(plainBeyondPicture(Form3->Image(2)));
        Form3->Close();
      },
  });
  click(*Form1->Button1);

  whileModal({[&] {
    const pictures::TImage& portrait = *Form2->Image2;
    EXPECT_GT(portrait.width(), portrait.Picture().width());
    EXPECT_TRUE(showsPicture(portrait));
    Form2->Close();
  }});
  click(*Form1->Button2);
  EXPECT_TRUE(errorBoxes.empty());
}
