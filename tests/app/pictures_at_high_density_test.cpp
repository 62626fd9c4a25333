// The real windows built for screens of other densities: every picture drawn at its window's
// scale, smoothed, at its scaled place and cut where its control cuts it, against a plain
// reference scaling; the diagrams and photographs cover their whole frames.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "pictures/embedded_pictures.h"
#include "pictures/jpeg_image.h"
#include "tests/support/reference_scaling.h"
#include "tests/support/window_test.h"
#include "toolkit/text/text_renderer.h"

namespace {

using platform::Color;
using platform::PixelSurface;
using platform::Rect;

// Fixed-point weights and the blending's rounding against the reference's floating point.
constexpr int kToleranceLevels = 2;
// Every third row and column of a picture is compared, and its last ones.
constexpr int kStride = 3;

bool near(Color a, Color b) {
  const auto close = [](int x, int y) { return std::abs(x - y) <= kToleranceLevels; };
  return close(platform::redOf(a), platform::redOf(b)) &&
         close(platform::greenOf(a), platform::greenOf(b)) &&
         close(platform::blueOf(a), platform::blueOf(b));
}

// Every kStride-th of [from, to), and its last.
std::vector<int> sampled(int from, int to) {
  std::vector<int> at;
  for (int i = from; i < to; i += kStride) at.push_back(i);
  if (to > from && at.back() != to - 1) at.push_back(to - 1);
  return at;
}

void collectImages(const toolkit::TWinControl& parent, std::vector<pictures::TImage*>& images) {
  for (toolkit::TControl* c : parent.graphicChildren())
    if (auto* image = dynamic_cast<pictures::TImage*>(c)) images.push_back(image);
  for (const toolkit::TWinControl* child : parent.windowedChildren()) collectImages(*child, images);
}

PixelSurface paintedWhole(toolkit::TForm& form) {
  PixelSurface s(form.clientWidth(), form.clientHeight());
  form.paintRect(s.view(), {0, 0, s.width(), s.height()});
  return s;
}

// What a picture control shows of its window, drawn once with it and once without it: the frames
// that hold it raised, and the controls drawn over it hidden.
struct ShownAlone {
  PixelSurface with;
  PixelSurface without;
};

ShownAlone shownAlone(pictures::TImage& image) {
  toolkit::TForm& form = *image.form();
  for (toolkit::TWinControl* p = image.parent(); p != nullptr && p != &form; p = p->parent())
    p->BringToFront();
  toolkit::TWinControl& parent = *image.parent();
  std::vector<toolkit::TControl*> over(parent.windowedChildren().begin(),
                                       parent.windowedChildren().end());
  const auto& graphic = parent.graphicChildren();
  const auto self = std::find(graphic.begin(), graphic.end(), &image);
  over.insert(over.end(), self + 1, graphic.end());
  std::vector<toolkit::TControl*> hidden;
  for (toolkit::TControl* c : over)
    if (c->visible()) {
      c->setVisible(false);
      hidden.push_back(c);
    }
  ShownAlone shown{paintedWhole(form), {}};
  image.setVisible(false);
  shown.without = paintedWhole(form);
  image.setVisible(true);
  for (toolkit::TControl* c : hidden) c->setVisible(true);
  return shown;
}

// The control's rectangle in its form, cut at its parent's and at the form's edges.
Rect visibleInForm(const pictures::TImage& image) {
  const platform::Point o = image.originInForm();
  Rect r{o.x, o.y, image.width(), image.height()};
  const toolkit::TWinControl* parent = image.parent();
  const platform::Point p = parent->originInForm();
  r = r.intersected({p.x, p.y, parent->width(), parent->height()});
  return r.intersected({0, 0, image.form()->clientWidth(), image.form()->clientHeight()});
}

class PicturesAtDensityTest : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  int screenPixelsPerInch() const override { return GetParam(); }

  // The windows' scale at load: the measured text height over the designed one.
  static double scaleOf(const toolkit::TForm& form) {
    return static_cast<double>(toolkit::textHeight(form.font())) /
           toolkit::TForm::designTextHeight();
  }

  // The form shows `image`'s picture scaled by the form's scale over what lies beneath it,
  // within the control's visible part; beyond the scaled picture, what lies beneath.
  static void expectScaledAsReference(pictures::TImage& image) {
    const ShownAlone shown = shownAlone(image);
    const double scale = scaleOf(*image.form());
    const ReferenceScaling reference(*image.Picture().graphic(), scale);
    const platform::Size size = {
        platform::scaleRounded(image.Picture().width(), toolkit::textHeight(image.form()->font()),
                               toolkit::TForm::designTextHeight()),
        platform::scaleRounded(image.Picture().height(), toolkit::textHeight(image.form()->font()),
                               toolkit::TForm::designTextHeight())};
    const Rect area = visibleInForm(image);
    const platform::Point o = image.originInForm();
    int wrong = 0;
    for (const int y : sampled(area.top, area.bottom()))
      for (const int x : sampled(area.left, area.right())) {
        const Color beneath = shown.without.pixel(x, y);
        const int px = x - o.x, py = y - o.y;
        const bool inPicture = px < size.width && py < size.height;
        const Color expected = inPicture ? reference.over(px, py, beneath) : beneath;
        if (!near(shown.with.pixel(x, y), expected) && ++wrong <= 3)
          ADD_FAILURE() << image.name() << " at " << px << "," << py << ": " << std::hex
                        << shown.with.pixel(x, y) << " instead of " << expected;
      }
    EXPECT_EQ(wrong, 0) << image.name() << " in " << image.form()->name();
  }
};

}  // namespace

TEST_P(PicturesAtDensityTest, EveryPictureIsDrawnAtItsWindowsScaleCutAtItsControl) {
  for (toolkit::TForm* form : std::vector<toolkit::TForm*>{Form1, Form2, Form3}) {
    ASSERT_NE(toolkit::textHeight(form->font()), toolkit::TForm::designTextHeight())
        << "the windows are scaled at " << GetParam() << " dpi";
    std::vector<pictures::TImage*> images;
    collectImages(*form, images);
    for (pictures::TImage* image : images) expectScaledAsReference(*image);
  }
}

TEST_P(PicturesAtDensityTest, DiagramsAndPhotographsCoverTheirWholeFrames) {
  for (const pictures::TImage* image : {&Form1->Image(18), &Form1->Image(60), &Form3->Image(2)}) {
    // The layout scales each control's edges on its own, so a control at its frame's size may end
    // a pixel short of the frame's scaled edge.
    EXPECT_GE(image->width(), image->parent()->width() - 1) << image->name();
    EXPECT_GE(image->height(), image->parent()->height() - 1) << image->name();
    EXPECT_TRUE(image->isOpaque()) << image->name() << ": the frame's face and caption are hidden";
  }
}

TEST_P(PicturesAtDensityTest, APictureIsScaledAtItsFirstShowingAndAJpegDecodedOnlyThen) {
  EXPECT_EQ(decodesSinceStart(), 0u);
  EXPECT_FALSE(Form1->Image(18).keepsScaledPicture());
  click(Form1->RadioButton(18));
  EXPECT_EQ(decodesSinceStart(), 1u);
  EXPECT_TRUE(Form1->Image(18).keepsScaledPicture());
  click(Form1->RadioButton(17));
  click(Form1->RadioButton(18));
  EXPECT_EQ(decodesSinceStart(), 2u);
  EXPECT_TRUE(errorBoxes.empty());
}

// Once scaled, a diagram is drawn from its scaled pixels only: its decoded bitmap is let go of,
// and whatever needs the picture's own pixels draws it at its size, which decodes it again.
TEST_P(PicturesAtDensityTest,
       AScaledJpegLetsGoOfItsDecodedBitmapAndDecodesAgainWhenDrawnAtItsSize) {
  click(Form1->RadioButton(18));
  auto* jpeg = dynamic_cast<pictures::TJPEGImage*>(Form1->Image(18).Picture().graphic());
  ASSERT_NE(jpeg, nullptr);
  EXPECT_FALSE(jpeg->decoded()) << "the decoded bitmap is kept beside the scaled pixels";
  EXPECT_EQ(paintedWhole(*Form1).pixels(), display().window(Form1->windowId())->screen.pixels())
      << "drawn again from the scaled pixels, as when first shown";
  EXPECT_EQ(decodesSinceStart(), 1u);

  PixelSurface own(jpeg->width(), jpeg->height());
  toolkit::Canvas canvas(own);
  jpeg->draw(canvas, 0, 0);
  EXPECT_EQ(decodesSinceStart(), 2u);
  pictures::TJPEGImage fresh;
  const auto block = pictures::pictureBlock("Form1", "Image18");
  fresh.loadFromPayload(block.subspan(1 + block[0] + 4));  // tag length, tag, payload length
  PixelSurface expected(fresh.width(), fresh.height());
  toolkit::Canvas freshCanvas(expected);
  fresh.draw(freshCanvas, 0, 0);
  EXPECT_EQ(own.pixels(), expected.pixels());
}

// 72 dpi shrinks the windows and their pictures; the others enlarge them.
INSTANTIATE_TEST_SUITE_P(Densities, PicturesAtDensityTest, ::testing::Values(72, 120, 144, 192));
