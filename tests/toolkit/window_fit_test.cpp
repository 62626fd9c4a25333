#include "toolkit/window_fit.h"

#include <gtest/gtest.h>

#include <vector>

using namespace toolkit;

namespace {

// A 1920 × 1080 screen with a 48-pixel taskbar along its foot.
constexpr Rect kWorkArea{0, 0, 1920, 1032};

TEST(WindowFit, AWindowOpensInsideTheWorkAreaMovedAsLittleAsNeeded) {
  struct Case {
    const char* what;
    Rect outer;
    Point corner;
  };
  const Case cases[] = {
      {"inside: stays", {201, 24, 600, 650}, {201, 24}},
      {"past the taskbar: up just enough", {201, 24, 927, 1027}, {201, 5}},
      {"past the right edge: left just enough", {1500, 100, 600, 400}, {1320, 100}},
      {"past both: up and left", {1700, 900, 600, 400}, {1320, 632}},
      {"above and left of the area: down and right", {-50, -10, 600, 400}, {0, 0}},
      {"exactly as large: at the corner", {10, 10, 1920, 1032}, {0, 0}},
      {"taller than the area: the caption stays on screen", {201, 24, 900, 1100}, {201, 0}},
      {"wider than the area: its left edge and close box side shown from the left",
       {5, 5, 2000, 100},
       {0, 5}},
  };
  for (const Case& c : cases) EXPECT_EQ(cornerInside(c.outer, kWorkArea), c.corner) << c.what;
}

TEST(WindowFit, AWorkAreaAwayFromTheOriginAndAnUnknownOne) {
  // A dock along the top of a second monitor to the right of the first.
  const Rect area{1920, 40, 1280, 984};
  EXPECT_EQ(cornerInside({1900, 20, 400, 300}, area), (Point{1920, 40}));
  EXPECT_EQ(cornerInside({3000, 900, 400, 300}, area), (Point{2800, 724}));
  EXPECT_EQ(cornerInside({3000, 900, 400, 300}, Rect{}), (Point{3000, 900}))
      << "a display that cannot tell moves nothing";
}

TEST(WindowFit, TheOuterRectangleIsTheClientAreaWithItsFrame) {
  EXPECT_EQ(outerRectOf({185, 135}, {633, 466}, {3, 22, 3, 3}), (Rect{185, 135, 639, 491}));
  EXPECT_EQ(outerRectOf({-20, 5}, {10, 10}, {}), (Rect{-20, 5, 10, 10}));
}

TEST(WindowFit, TheMonitorIsTheOneTheWindowCoversMostElseTheNearest) {
  const std::vector<Rect> monitors{{0, 0, 1920, 1080}, {1920, 0, 2560, 1440}};
  EXPECT_EQ(monitorOf({1800, 100, 600, 400}, monitors), &monitors[1]) << "480 of 600 on the right";
  EXPECT_EQ(monitorOf({1500, 100, 600, 400}, monitors), &monitors[0]);
  EXPECT_EQ(monitorOf({100, 1200, 300, 300}, monitors), &monitors[0])
      << "below the left monitor, outside both";
  EXPECT_EQ(monitorOf({4600, 100, 300, 300}, monitors), &monitors[1]);
  EXPECT_EQ(monitorOf({0, 0, 10, 10}, {}), nullptr);
}

TEST(WindowFit, TheUsablePartIsTheMonitorLessWhatTheWorkAreaLeavesOut) {
  const Rect left{0, 0, 1920, 1080}, right{1920, 0, 2560, 1440};
  // The window manager's work area spans both monitors, less a dock along the foot of the left.
  const Rect workArea{0, 0, 4480, 1032};
  EXPECT_EQ(usablePartOf(left, workArea), (Rect{0, 0, 1920, 1032}));
  EXPECT_EQ(usablePartOf(right, workArea), (Rect{1920, 0, 2560, 1032}))
      << "one rectangle for all monitors cuts the taller one too; nothing tells more";
  EXPECT_EQ(usablePartOf(left, Rect{}), left) << "no work area: the whole monitor";
  EXPECT_EQ(usablePartOf(right, Rect{0, 0, 1920, 1032}), right)
      << "a work area that misses the monitor says nothing about it";
}

// The window font's text height at a density, as the embedded font measures it: 13 at 96,
// then about in step with the density.
int textHeightAt(int ppi) {
  return scaleRounded(13, ppi, 96);
}

TEST(WindowFit, TheScreensDensityWhenEveryWindowFits) {
  const WindowRoom windows[] = {{{633, 466}, {1914, 1007}}, {{601, 650}, {1914, 1007}}};
  EXPECT_EQ(densityThatFits(144, windows, 96, 13, textHeightAt), 144);
  EXPECT_EQ(densityThatFits(96, windows, 96, 13, textHeightAt), 96);
  EXPECT_EQ(densityThatFits(72, windows, 96, 13, textHeightAt), 72)
      << "a sparser screen is left to the rule";
}

TEST(WindowFit, TheLargestDensityAtWhichTheTallestAndTheWidestWindowFit) {
  // 650 high in a room of 1007: 650 × h / 13 <= 1007 needs h <= 20 (1000), not 21 (1050).
  const WindowRoom tall[] = {{{633, 466}, {1914, 1007}}, {{601, 650}, {1914, 1007}}};
  const int ppi = densityThatFits(168, tall, 96, 13, textHeightAt);
  EXPECT_EQ(textHeightAt(ppi), 20);
  EXPECT_EQ(textHeightAt(ppi + 1), 21) << "the largest such density, not just any";
  // The widest window decides when the room is narrow.
  const WindowRoom wide[] = {{{633, 466}, {1000, 2000}}, {{601, 650}, {1000, 2000}}};
  // 633 wide in a room of 1000: h = 20 gives 974, h = 21 gives 1023.
  EXPECT_EQ(textHeightAt(densityThatFits(192, wide, 96, 13, textHeightAt)), 20);
}

TEST(WindowFit, NoDensityBelowTheDesignedOne) {
  const WindowRoom huge[] = {{{601, 650}, {500, 500}}};
  EXPECT_EQ(densityThatFits(144, huge, 96, 13, textHeightAt), 96)
      << "a window that does not fit even as designed is not shrunk";
}

}  // namespace
