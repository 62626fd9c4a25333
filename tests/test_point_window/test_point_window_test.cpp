/*
 * Tests the window that Button1 on Form1 opens: the frame on top, the focused control and the
 * pictures decoded. Each test hands its steps to inTestPointWindow, whose click stays in the modal
 * loop while the idle callback runs them. A step usually posts input and leaves the checks to the
 * next one, because the loop handles the messages between two steps. The last step has to get the
 * window closed, or the fixture fails the test.
 */
#include <gtest/gtest.h>

#include "tests/support/window_test.h"

using platform::Key;

namespace {

class TestPointWindowTest : public WindowTest {
 protected:
  // The frames share one rectangle, so bounds tell a frame from other controls but not one frame
  // from another; that takes the stacking order.
  static bool isFrame(const toolkit::TWinControl* c) {
    return c->bounds() == platform::Rect{128, 8, 465, 633};
  }
  const toolkit::TWinControl* topFrame() const {
    // The list runs from the bottom of the stack to the top, so the first frame met from its end
    // is the visible one.
    const auto& list = Form3->windowedChildren();
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if (isFrame(*it)) return *it;
    return nullptr;
  }
  // Opens the test-point window from "BB5 TP", runs `steps` in it, and returns when it closes.
  void inTestPointWindow(std::vector<std::function<void()>> steps) {
    // The steps must be in place before the click, which does not return until the window has
    // closed.
    whileModal(std::move(steps));
    click(*Form1->Button1);
  }
};

}  // namespace

TEST_F(TestPointWindowTest, OpensOnTheBlankFrameWithTheFocusOn5500AndEnterShowsIt) {
  inTestPointWindow({
      [&] {
        EXPECT_EQ(Form3->screenPosition(), (platform::Point{201, 24}));
        EXPECT_EQ(Form3->clientWidth(), 601);
        EXPECT_EQ(Form3->clientHeight(), 650);
        EXPECT_EQ(topFrame(), Form3->Panel15);
        EXPECT_EQ(Form3->activeControl(), &Form3->ModelButton(2));
        EXPECT_EQ(Form3->ModelButton(2).caption(), "5500");
        // The blank frame: bevel and face, nothing else.
        EXPECT_EQ(pixel(*Form3, 128, 8), toolkit::colorToRGB(platform::clBtnHighlight));
        // The frame starts at (128, 8) and measures 465 × 633, so this is its last pixel, in the
        // bottom right corner.
        EXPECT_EQ(pixel(*Form3, 128 + 464, 8 + 632), toolkit::colorToRGB(platform::clBtnShadow));
        EXPECT_EQ(pixel(*Form3, 128 + 200, 8 + 300), toolkit::colorToRGB(platform::clBtnFace));
        // No photograph is decoded until one is shown; the Enter below brings the count to one.
        EXPECT_EQ(decodesSinceStart(), 0u);
        app().post(*Form3, platform::KeyDown{Key::Enter, {}});
      },
      [&] {
        EXPECT_EQ(topFrame(), &Form3->Panel(2));
        EXPECT_TRUE(showsPicture(Form3->Image(2)));
        EXPECT_EQ(decodesSinceStart(), 1u);
        Form3->Close();
      },
  });
}

TEST_F(TestPointWindowTest, EveryModelButtonRaisesItsPhotograph) {
  std::vector<std::function<void()>> steps;
  for (const TTestPointEntry& entry : kTestPoints) {
    // The steps run after this loop has ended, so each keeps its own pointer to the table entry
    // rather than a reference to the loop variable.
    steps.push_back([&, e = &entry] {
      const toolkit::TButton& b = Form3->ModelButton(e->button);
      EXPECT_EQ(b.caption(), e->caption);
      // Rows count from 1 and lie 32 pixels apart: row 1 is at y = 16, row 3 at 16 + 32 * 2 = 80.
      EXPECT_EQ(b.originInForm(), (platform::Point{16, 16 + 32 * (e->row - 1)}));
      app().post(*Form3, platform::MouseDown{platform::MouseButton::Left, centreOf(b), 1});
      app().post(*Form3, platform::MouseUp{platform::MouseButton::Left, centreOf(b)});
    });
    steps.push_back([&, e = &entry] {
      EXPECT_EQ(topFrame(), &Form3->Panel(e->frame)) << e->caption;
      EXPECT_TRUE(showsPicture(Form3->Image(e->frame))) << e->caption;
    });
  }
  steps.push_back([&] { Form3->Close(); });
  inTestPointWindow(std::move(steps));
}

TEST_F(TestPointWindowTest, TabVisitsTheModelsThen5200ThenExitAndArrowsWrapInTheColumn) {
  inTestPointWindow({
      [&] {
        // The focus starts on ModelButton(2), the first stop, so twelve moves end on the
        // thirteenth.
        for (int i = 0; i < 12; ++i) app().post(*Form3, platform::KeyDown{Key::Tab, {}});
      },
      [&] {
        EXPECT_EQ(Form3->activeControl(), &Form3->ModelButton(14)) << "N80";
        app().post(*Form3, platform::KeyDown{Key::Tab, {}});
      },
      [&] {
        EXPECT_EQ(Form3->activeControl(), &Form3->ModelButton(15)) << "5200 5300 after N80";
        app().post(*Form3, platform::KeyDown{Key::Down, {}});
      },
      [&] {
        EXPECT_EQ(Form3->activeControl(), &Form3->ModelButton(2)) << "Down wraps to 5500";
        EXPECT_EQ(topFrame(), Form3->Panel15) << "moving the focus raises nothing";
        app().post(*Form3, platform::KeyDown{Key::Tab, {.shift = true}});
      },
      [&] {
        EXPECT_EQ(Form3->activeControl(), Form3->Button1) << "Shift+Tab from 5500 wraps to EXIT";
        app().post(*Form3, platform::KeyDown{Key::Down, {}});
      },
      [&] {
        EXPECT_EQ(Form3->activeControl(), Form3->Panel15) << "arrows on EXIT go through the frames";
        EXPECT_EQ(topFrame(), Form3->Panel15);
        app().post(*Form3, platform::KeyDown{Key::Escape, {}});
      },
      [&] {
        EXPECT_TRUE(Form3->showing()) << "Escape does nothing";
        Form3->Close();
      },
  });
}

TEST_F(TestPointWindowTest, ReopeningShowsTheSamePhotographWithTheFocusOnExit) {
  inTestPointWindow({
      [&] { click(Form3->ModelButton(13)); },  // N73
      [&] { click(*Form3->Button1); },         // EXIT
  });
  EXPECT_FALSE(Form3->showing());
  EXPECT_EQ(Form1->activeControl(), Form1->Button1);
  // The form outlives its closing: the frame raised last is still on top, and EXIT, clicked last,
  // still has the focus.
  inTestPointWindow({
      [&] {
        EXPECT_EQ(topFrame(), &Form3->Panel(13));
        EXPECT_EQ(Form3->activeControl(), Form3->Button1);
        app().post(*Form3, platform::KeyDown{Key::Enter, {}});  // closes at once
      },
  });
  EXPECT_FALSE(Form3->showing());
}
