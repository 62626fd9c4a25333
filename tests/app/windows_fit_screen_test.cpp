#include <gtest/gtest.h>

#include "tests/support/window_test.h"

namespace {

using platform::FrameInsets;
using platform::Rect;

// A 1920 × 1080 screen with a 48-pixel taskbar along its foot; each window gets a frame with a
// small caption, as a tool window has on Windows.
constexpr Rect kWorkArea{0, 0, 1920, 1032};
constexpr FrameInsets kFrame{3, 22, 3, 3};

class WindowsFitScreenTest : public WindowTest, public ::testing::WithParamInterface<int> {
 protected:
  int screenPixelsPerInch() const override { return GetParam(); }
  void setUpScreen(platform::MemoryDisplay& screen) const override {
    screen.setPixelsPerInch(GetParam());
    screen.setScreenSize({1920, 1080});
    screen.setWorkArea(kWorkArea);
    screen.setFrameInsets(kFrame);
  }

  // The window's frame on the screen, where the display was last told to put it.
  Rect frameOnScreen(const toolkit::TForm& form) {
    const Rect client = display().window(form.windowId())->rect;
    return platform::outerRectOf({client.left, client.top}, {client.width, client.height}, kFrame);
  }

  // The test-point window, shown and checked by `check`, then closed.
  void withTestPointWindow(const std::function<void()>& check) {
    whileModal({check, [] { Form3->Close(); }});
    click(*Form1->Button1);
  }
};

TEST_P(WindowsFitScreenTest, EveryWindowOpensInsideTheWorkArea) {
  EXPECT_TRUE(kWorkArea.covers(frameOnScreen(*Form1)));
  withTestPointWindow([&] {
    ASSERT_TRUE(display().window(Form3->windowId())->shown);
    const Rect frame = frameOnScreen(*Form3);
    EXPECT_TRUE(kWorkArea.covers(frame)) << frame.top << " + " << frame.height;
    EXPECT_EQ(frame.left, 201) << "moved up only";
  });
  whileModal(
      {[&] { EXPECT_TRUE(kWorkArea.covers(frameOnScreen(*Form2))); }, [] { Form2->Close(); }});
  click(*Form1->Button2);
}

TEST_P(WindowsFitScreenTest, TheWindowsAreScaledAlikeAndAsFarAsTheTallestFits) {
  // The test-point window is 650 high as designed: 50 × the text height its scale stands on.
  ASSERT_EQ(Form3->clientHeight() % 50, 0);
  const int textHeight = Form3->clientHeight() / 50;
  EXPECT_GT(textHeight, 13) << "scaled up";
  EXPECT_EQ(Form1->clientWidth(), platform::scaleRounded(633, textHeight, 13));
  EXPECT_EQ(Form2->clientWidth(), platform::scaleRounded(600, textHeight, 13));
  EXPECT_LE(Form3->clientHeight() + kFrame.height(), kWorkArea.height);
  EXPECT_GT((textHeight + 1) * 50 + kFrame.height(), kWorkArea.height)
      << "one step more would not fit: the largest scale that fits";
}

TEST_P(WindowsFitScreenTest, AWindowTheUserMovedKeepsItsPlace) {
  // Dragged so that its foot is under the taskbar.
  const platform::Point moved{700, 400};
  withTestPointWindow([&] { send(*Form3, platform::Moved{moved}); });
  withTestPointWindow([&] {
    const Rect client = display().window(Form3->windowId())->rect;
    EXPECT_EQ(client.left, moved.x);
    EXPECT_EQ(client.top, moved.y);
  });
}

// 150 % and 175 % on a 1920 × 1080 screen.
INSTANTIATE_TEST_SUITE_P(Densities, WindowsFitScreenTest, ::testing::Values(144, 168));

}  // namespace
