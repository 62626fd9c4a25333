/*
 * Checks which pixels reach a form's surface and how often controls are painted to get them there.
 * The fixture puts a counting picture on each of two panels that share one place, shows the form
 * and paints it once, so its tests start with nothing left invalid. They then raise, invalidate or
 * recolour something, call paintInvalid and compare paint counts and pixels. The FramePainting and
 * Canvas tests need no form and draw straight onto a small surface.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/color.h"
#include "tests/toolkit/test_form.h"

using namespace toolkit;

namespace {

// A picture stand-in that counts how often it is painted.
class CountingControl : public TGraphicControl {
 public:
  using TGraphicControl::TGraphicControl;
  // The colour is a plain one and not taken from the scheme, so a pixel of 1, 2, 3 shows that a
  // picture was drawn there.
  void paint(Canvas& canvas) override {
    ++paints;
    canvas.fillRect(clientRect(), rgb(1, 2, 3));
  }
  int paints = 0;
};

class PaintingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.CreateForm(form);
    // Both panels lie at 100, 10, 50 × 40 and `second` was added later, so it hides `first`
    // together with this picture.
    lower = &form->first->add<CountingControl>("LowerPicture");
    lower->setBounds(0, 0, 50, 40);
    upper = &form->second->add<CountingControl>("UpperPicture");
    upper->setBounds(5, 5, 10, 10);
    form->Show();
    // Leaves `lower` at 0 paints and `upper` at 1, the counts from which the tests go on.
    form->paintInvalid();
  }
  TestForm* form = nullptr;  // declared first: the application clears it when it goes
  TApplication app{"Test", nullptr};
  CountingControl* lower = nullptr;
  CountingControl* upper = nullptr;
};

}  // namespace

// The two shared corners belong to the shadow: the highlight runs from 0 to 48 along the top and
// from 0 to 38 down the left, while the shadow takes column 49 and row 39. The face is left with 1
// to 48 by 1 to 38.
TEST_F(PaintingTest, APanelWearsAOnePixelRaisedBevelAroundItsFace) {
  // The top panel "Second" lies at 100, 10, 50 × 40.
  const auto at = [&](int x, int y) { return form->surface().pixel(100 + x, 10 + y); };
  EXPECT_EQ(at(0, 0), colorToRGB(clBtnHighlight));
  EXPECT_EQ(at(48, 0), colorToRGB(clBtnHighlight));
  EXPECT_EQ(at(49, 0), colorToRGB(clBtnShadow)) << "top-right corner";
  EXPECT_EQ(at(0, 38), colorToRGB(clBtnHighlight));
  EXPECT_EQ(at(0, 39), colorToRGB(clBtnShadow)) << "bottom-left corner";
  EXPECT_EQ(at(49, 20), colorToRGB(clBtnShadow));
  EXPECT_EQ(at(20, 39), colorToRGB(clBtnShadow));
  EXPECT_EQ(at(1, 1), colorToRGB(clBtnFace));
  EXPECT_EQ(at(48, 38), colorToRGB(clBtnFace));
  EXPECT_EQ(at(10, 10), rgb(1, 2, 3)) << "the child picture is drawn over the face";
}

TEST_F(PaintingTest, ACoveredFrameIsNotPaintedUntilItIsRaised) {
  EXPECT_EQ(lower->paints, 0);
  EXPECT_EQ(upper->paints, 1);
  form->first->BringToFront();
  EXPECT_EQ(lower->paints, 0) << "a raise draws nothing by itself";
  EXPECT_TRUE(form->needsPaint());
  form->paintInvalid();
  EXPECT_EQ(lower->paints, 1);
  EXPECT_EQ(upper->paints, 1);
  // This is 30, 30 within the panels: inside LowerPicture (50 × 40) but outside UpperPicture,
  // which covers 5 to 14, so the colour can only come from the lower one.
  EXPECT_EQ(form->surface().pixel(130, 40), rgb(1, 2, 3));
}

// The list runs from back to front, and a raise moves one child to its end while the others keep
// their order. From first, second, ok, cancel, the three raises give second, ok, cancel, first,
// then ok, cancel, first, second, then ok, cancel, second, first.
TEST_F(PaintingTest, RaisingReordersOnlyTheRaisedFrame) {
  form->first->BringToFront();
  form->second->BringToFront();
  form->first->BringToFront();
  const auto& list = form->windowedChildren();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], form->ok);
  EXPECT_EQ(list[1], form->cancel);
  EXPECT_EQ(list[2], form->second);
  EXPECT_EQ(list[3], form->first);
  form->first->BringToFront();
  EXPECT_EQ(form->windowedChildren().back(), form->first) << "raising the top changes nothing";
}

TEST_F(PaintingTest, OnlyTheInvalidPartIsDrawnAgain) {
  form->paintInvalid();
  const int before = upper->paints;
  form->invalidateClientRect({0, 0, 20, 20});  // away from the panels
  form->paintInvalid();
  EXPECT_EQ(upper->paints, before);
}

// An Exposed without a rectangle invalidates the whole client area. SetUp has painted everything,
// so the region holds nothing but what the message adds.
TEST_F(PaintingTest, AnExposureRedrawsTheExposedRectangleOrTheWholeWindow) {
  form->handleMessage(Exposed{{2, 3, 20, 10}});
  EXPECT_EQ(form->takeInvalidRegion(), (std::vector<Rect>{{2, 3, 20, 10}}));
  form->handleMessage(Exposed{});
  EXPECT_EQ(form->takeInvalidRegion(), (std::vector<Rect>{form->clientRect()}));
}

namespace {

// A panel that counts how often its own face is painted.
class CountingPanel : public TPanel {
 public:
  using TPanel::TPanel;
  void paint(Canvas& canvas) override {
    ++paints;
    TPanel::paint(canvas);
  }
  int paints = 0;
};

// A picture stand-in that says whether it covers its rectangle with opaque pixels, and can fail.
class PictureControl : public CountingControl {
 public:
  using CountingControl::CountingControl;
  bool isOpaque() const override { return opaque; }
  void paint(Canvas& canvas) override {
    // Throws before the count and the fill, so a failed painting leaves neither a paint nor a
    // pixel behind.
    if (fails) throw std::runtime_error("the picture cannot be drawn");
    CountingControl::paint(canvas);
  }
  bool opaque = true;
  bool fails = false;
};

// A panel with a label-like graphic child and, above it, a picture of the panel's size.
struct FrameWithPicture {
  // The picture is added after `below` and so lies over it.
  FrameWithPicture() {
    panel.setBounds(0, 0, 40, 30);
    below = &panel.add<CountingControl>("Below");
    below->setBounds(2, 2, 10, 10);
    picture = &panel.add<PictureControl>("Picture");
    picture->setBounds(0, 0, 40, 30);
  }
  // The clip is what tells the panel which part is being drawn; the bounds of the controls stay as
  // they are.
  void paint(const Rect& area) {
    Canvas canvas = Canvas(surface).clippedTo(area);
    panel.paintTree(canvas);
  }
  CountingPanel panel{"Frame"};
  CountingControl* below = nullptr;
  PictureControl* picture = nullptr;
  // Starts black, so a place that nobody painted can be told from the panel's face.
  PixelSurface surface{40, 30, clBlack};
};

}  // namespace

// What counts is whether an opaque picture covers the part being drawn, not the whole panel. With
// a picture of 40 × 20, an area of 10 × 10 at the origin lies within it and the face is skipped;
// the full area of 40 × 30 leaves rows 20 to 29 bare, so the face is painted once.
TEST(FramePainting, AFrameCoveredByAnOpaquePictureIsNotPaintedUnderneath) {
  struct Case {
    const char* what;
    bool opaque;
    Rect pictureBounds;
    Rect area;
    int facePaints;
  };
  const Case cases[] = {
      {"opaque picture over the whole frame", true, {0, 0, 40, 30}, {0, 0, 40, 30}, 0},
      {"transparent picture", false, {0, 0, 40, 30}, {0, 0, 40, 30}, 1},
      {"opaque picture over part of the frame", true, {0, 0, 40, 20}, {0, 0, 40, 30}, 1},
      {"the drawn part lies within the picture", true, {0, 0, 40, 20}, {0, 0, 10, 10}, 0},
  };
  for (const Case& c : cases) {
    FrameWithPicture frame;
    frame.picture->opaque = c.opaque;
    frame.picture->setBounds(c.pictureBounds.left, c.pictureBounds.top, c.pictureBounds.width,
                             c.pictureBounds.height);
    frame.paint(c.area);
    EXPECT_EQ(frame.panel.paints, c.facePaints) << c.what;
    // The face and the children beneath are skipped together or not at all: in the third case the
    // picture covers all of Below (2 to 11 both ways), yet Below is painted once.
    EXPECT_EQ(frame.below->paints, c.facePaints) << c.what << ": what lies beneath the picture";
    EXPECT_EQ(frame.picture->paints, 1) << c.what;
  }
}

// This picture is opaque and covers the whole frame, so its face would stay unpainted if the
// picture drew normally. When the picture throws, the face has to be painted before the error is
// passed on.
TEST(FramePainting, AFrameWhosePictureFailsShowsItsFaceAndTheErrorGoesOn) {
  FrameWithPicture frame;
  frame.picture->fails = true;
  EXPECT_THROW(frame.paint({0, 0, 40, 30}), std::runtime_error);
  EXPECT_EQ(frame.panel.paints, 1);
  EXPECT_EQ(frame.surface.pixel(20, 15), colorToRGB(frame.panel.color()))
      << "not the black left beneath";
}

TEST(Canvas, ClipsEveryDrawingToItsRectangle) {
  PixelSurface surface(10, 10, clBlack);
  Canvas canvas(surface);
  // The child covers 2 to 5 both ways. Its own 3, 3 is 5, 5 on the surface, so just one of the 2 ×
  // 2 pixels drawn there falls inside.
  Canvas child = canvas.child({2, 2, 4, 4});
  child.fillRect({-5, -5, 50, 50}, clWhite);
  const Color pixels[] = {rgb(9, 9, 9), rgb(9, 9, 9), rgb(9, 9, 9), rgb(9, 9, 9)};
  child.drawPixels(3, 3, pixels, 2, 2, 2);
  EXPECT_EQ(surface.pixel(1, 1), clBlack);
  EXPECT_EQ(surface.pixel(2, 2), clWhite);
  EXPECT_EQ(surface.pixel(5, 5), rgb(9, 9, 9));
  EXPECT_EQ(surface.pixel(6, 6), clBlack);
  EXPECT_EQ(surface.pixel(6, 5), clBlack);
}

TEST_F(PaintingTest, TheDesktopsSchemeColoursShowAtTheNextPaint) {
  const ColorScheme before = colorScheme();
  ColorScheme dark = before;
  dark[SchemeColor::BtnFace] = rgb(32, 40, 48);
  dark[SchemeColor::BtnHighlight] = rgb(90, 90, 90);
  setColorScheme(dark);
  const auto at = [&](int x, int y) { return form->surface().pixel(100 + x, 10 + y); };
  EXPECT_EQ(at(1, 1), rgb(240, 240, 240)) << "what was drawn stays until it is drawn again";
  form->invalidate();
  form->paintInvalid();
  // The scheme is shared beyond this form, so it is put back at once; the pixels already drawn
  // keep the dark colours for the checks below.
  setColorScheme(before);
  EXPECT_EQ(at(1, 1), rgb(32, 40, 48));
  EXPECT_EQ(at(0, 0), rgb(90, 90, 90));
  EXPECT_EQ(form->surface().pixel(0, 0), rgb(32, 40, 48)) << "the form's own face";
  EXPECT_EQ(at(10, 10), rgb(1, 2, 3)) << "plain colours are not the scheme's";
}
