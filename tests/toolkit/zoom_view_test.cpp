/*
 * Checks the scale and origin of a picture shown in a view as it is fitted, zoomed, panned and
 * resized. Zoom tests take the picture point at a view position before and after the change and
 * expect the same point, since the scale alone would not show a drift. Several start from a 400 ×
 * 300 picture in an 800 × 600 view, fitted at 2, and their expected scales are worked out from
 * that.
 */
#include "toolkit/zoom_view.h"

#include <gtest/gtest.h>

namespace {

using platform::Point;
using platform::Rect;
using platform::Size;
using toolkit::ZoomView;

// The picture point (in picture pixels) at view point x, y.
std::pair<double, double> pictureAt(const ZoomView& v, double x, double y) {
  // Inverts view = origin + picture × scale: at origin -200 and scale 6, view x 400 is picture x
  // 100.
  return {(x - v.originX()) / v.scale(), (y - v.originY()) / v.scale()};
}

// The picture point shown at view pixel `at`'s centre.
std::pair<double, double> pictureUnder(const ZoomView& v, Point at) {
  return pictureAt(v, at.x + 0.5, at.y + 0.5);
}

struct FitCase {
  Size picture;
  Size view;
  double scale;
  Rect placed;
};

TEST(ZoomView, FitsTheWholePictureCentred) {
  const FitCase cases[] = {
      {{449, 449}, {1000, 800}, 800.0 / 449, {100, 0, 800, 800}},  // enlarged, centred across
      {{465, 633}, {465, 633}, 1.0, {0, 0, 465, 633}},             // exactly its own size
      {{909, 617}, {400, 600}, 400.0 / 909, {0, 164, 400, 272}},   // reduced, centred down
  };
  // The smaller of the two side ratios decides, and the placed rectangle is in whole pixels: in
  // the last case the height is about 271.5, given as 272, and the top about 164.25, given as 164.
  for (const FitCase& c : cases) {
    ZoomView v(c.picture, c.view);
    EXPECT_DOUBLE_EQ(v.scale(), c.scale);
    EXPECT_TRUE(v.fitted());
    EXPECT_EQ(v.pictureRect(), c.placed) << c.view.width << "x" << c.view.height;
  }
}

TEST(ZoomView, ZoomKeepsThePointUnderThePointerAndStaysWithinLimits) {
  ZoomView v({400, 300}, {800, 600});  // fitted at 2
  const Point pointer{200, 150};
  const auto before = pictureUnder(v, pointer);
  v.wheelAbout(pointer, 120);
  EXPECT_DOUBLE_EQ(v.scale(), 2 * ZoomView::kNotchFactor);
  const auto after = pictureUnder(v, pointer);
  EXPECT_NEAR(after.first, before.first, 1e-9);
  EXPECT_NEAR(after.second, before.second, 1e-9);

  for (int i = 0; i < 40; ++i) v.wheelAbout(pointer, 120);
  EXPECT_DOUBLE_EQ(v.scale(), 8.0);  // 8 view pixels a picture pixel at most
  for (int i = 0; i < 40; ++i) v.wheelAbout(pointer, -120);
  EXPECT_TRUE(v.fitted());
  EXPECT_EQ(v.pictureRect(), (Rect{0, 0, 800, 600}));
}

TEST(ZoomView, APictureSmallerThanAnEighthOfTheViewStaysFitted) {
  ZoomView v({40, 30}, {800, 600});
  // Fitting already needs 20, above the usual limit of 8, so zooming in must neither enlarge the
  // picture further nor drop it to 8.
  v.keyZoom(true);
  EXPECT_DOUBLE_EQ(v.scale(), 20.0);
  EXPECT_TRUE(v.fitted());
}

TEST(ZoomView, PanStopsAtThePictureEdgesAndCentresWhatIsNarrower) {
  ZoomView v({400, 100}, {800, 600});  // fitted at 2: 800 × 200, centred down
  v.zoomAbout({400, 300}, 2.0);        // 1600 × 400: wider than the view, still lower
  // 1600 across in a view of 800 lets the origin run from -800 to 0; 400 down in 600 leaves it
  // fixed at (600 - 400) / 2 = 100.
  v.panBy(10000, -10000);
  EXPECT_DOUBLE_EQ(v.originX(), 0.0);  // the left edge at the view's left edge
  EXPECT_DOUBLE_EQ(v.originY(), 100.0);
  v.panBy(-10000, 0);
  EXPECT_DOUBLE_EQ(v.originX(), 800.0 - 1600.0);
  v.keyPan(-1, 0);  // the left arrow shows more of the left
  EXPECT_DOUBLE_EQ(v.originX(), -800.0 + 80.0);
}

TEST(ZoomView, ToggleGoesToThreeTimesFittedAboutThePointAndBack) {
  ZoomView v({400, 300}, {800, 600});
  const Point at{600, 450};
  const auto before = pictureUnder(v, at);
  v.toggleAbout(at);
  EXPECT_DOUBLE_EQ(v.scale(), 6.0);
  const auto after = pictureUnder(v, at);
  EXPECT_NEAR(after.first, before.first, 1e-9);
  EXPECT_NEAR(after.second, before.second, 1e-9);
  v.toggleAbout({10, 10});
  EXPECT_TRUE(v.fitted());
  EXPECT_EQ(v.pictureRect(), (Rect{0, 0, 800, 600}));
  v.keyZoom(true);  // from any zoomed scale, the toggle fits
  v.toggleAbout(at);
  EXPECT_TRUE(v.fitted());
}

TEST(ZoomView, KeysZoomAboutTheMiddleInEqualSteps) {
  ZoomView v({400, 300}, {800, 600});
  // Uses pictureAt because the middle of an even-sized view lies on a pixel corner, not at a
  // pixel's centre.
  const auto middle = pictureAt(v, 400, 300);
  v.keyZoom(true);
  v.keyZoom(true);
  EXPECT_DOUBLE_EQ(v.scale(), 2 * 1.25 * 1.25);
  EXPECT_NEAR(pictureAt(v, 400, 300).first, middle.first, 1e-9);
  EXPECT_NEAR(pictureAt(v, 400, 300).second, middle.second, 1e-9);
  v.keyZoom(false);
  v.keyZoom(false);
  EXPECT_TRUE(v.fitted());
}

TEST(ZoomView, ResizeKeepsAFittedPictureFittedAndAZoomedOneItsScaleAndMiddle) {
  ZoomView fitted({400, 300}, {800, 600});
  fitted.resize({1600, 900});
  EXPECT_DOUBLE_EQ(fitted.scale(), 3.0);
  EXPECT_EQ(fitted.pictureRect(), (Rect{200, 0, 1200, 900}));

  ZoomView zoomed({400, 300}, {800, 600});
  zoomed.zoomAbout({100, 100}, 3.0);
  const auto middle = pictureUnder(zoomed, {400, 300});
  // The origin goes from -200, -200 to -100, -150, which is within the pan limits, so clamping
  // does not shift the middle.
  zoomed.resize({1000, 700});
  EXPECT_DOUBLE_EQ(zoomed.scale(), 6.0);
  EXPECT_NEAR(pictureUnder(zoomed, {500, 350}).first, middle.first, 1e-9);
  EXPECT_NEAR(pictureUnder(zoomed, {500, 350}).second, middle.second, 1e-9);
}

}  // namespace
