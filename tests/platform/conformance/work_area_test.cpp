// The work area of a monitor, and the frame the system puts around a window.
#include "tests/platform/conformance/conformance_test.h"

namespace conformance {

namespace {

using platform::FrameInsets;
using platform::Rect;
using TheWorkArea = DisplayConformance;

TEST_P(TheWorkArea, LiesOnTheScreenAndWithoutADesktopIsAllOfIt) {
  openDisplay();
  const platform::Size screen = display->screenSize();
  const Rect whole{0, 0, screen.width, screen.height};
  // Two empty rectangles would compare equal below and prove nothing, so the screen must have a
  // size first.
  ASSERT_FALSE(whole.empty()) << "each adapter here can tell its screen's size";
  EXPECT_EQ(display->workArea(kWindowRect), whole);
  // NoWindow asks for the frame a window would get, before one exists.
  EXPECT_EQ(display->frameInsets(Display::NoWindow), FrameInsets{})
      << "no window manager: windows have no frame";
}

TEST_P(TheWorkArea, LeavesOutAPanelAndWindowsHaveAFrameUnderAWindowManager) {
  // Comes before openDisplay, so the display opens on a desktop that already has its panel and
  // window manager.
  if (const std::string refusal = driver->startDesktopWithPanel(30); !refusal.empty())
    GTEST_SKIP() << refusal;
  openDisplay();
  const platform::Size screen = display->screenSize();
  // The panel's 30 pixels move the top down and come off the height: a 1024 × 768 screen leaves
  // {0, 30, 1024, 738}.
  EXPECT_EQ(display->workArea(kWindowRect), (Rect{0, 30, screen.width, screen.height - 30}));
  const FrameInsets frame = display->frameInsets(Display::NoWindow);
  EXPECT_GT(frame.top, 0) << "a title bar";
  EXPECT_GE(frame.left, 0);
  // An upper bound against absurd values: on a screen 768 high, the insets must come to less than
  // 192.
  EXPECT_LT(frame.height(), screen.height / 4) << "a frame, not a screenful";

  const WindowId w = shownWindow();
  // The frame was read before any window was created, so this compares the forecast with what a
  // real window got.
  EXPECT_EQ(display->frameInsets(w), frame) << "a window shown gets the frame told beforehand";
}

INSTANTIATE_TEST_SUITE_P(Adapters, TheWorkArea, ::testing::ValuesIn(driverNames()), adapterName);

}  // namespace

}  // namespace conformance
