/*
 * Drives the About window through its modal loop on the in-memory display and checks its layout
 * and credits, the clicks that close it, the pixels at the portrait's edge and the result of
 * ShowModal. Steps handed to whileModal run while the window is up, so they are registered before
 * the call that opens it.
 */
#include <gtest/gtest.h>

#include "tests/support/window_test.h"

using platform::Key;
using platform::MouseButton;

namespace {

class AboutWindowTest : public WindowTest {
 protected:
  // The click does not return until the window has closed, so the last step must close it or the
  // test cannot go on.
  void inAboutWindow(std::vector<std::function<void()>> steps) {
    whileModal(std::move(steps));
    click(*Form1->Button2);
  }
  // Turns an offset within the portrait into window coordinates: (176, 208) becomes (272, 360).
  platform::Point portrait(int dx, int dy) const { return {96 + dx, 152 + dy}; }
};

}  // namespace

TEST_F(AboutWindowTest, ShowsTheTopLeftOfTheBackgroundThePortraitAndTheCredits) {
  inAboutWindow({[&] {
    EXPECT_EQ(Form2->caption(), "   About");
    EXPECT_EQ(Form2->screenPosition(), (platform::Point{201, 145}));
    const platform::MemoryDisplay::Window* window = display().window(Form2->windowId());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->shown);
    EXPECT_EQ(window->role, platform::WindowRole::Dialog);
    EXPECT_EQ(window->caption, "   About");
    EXPECT_EQ(window->rect, (platform::Rect{201, 145, 600, 425}));
    EXPECT_TRUE(showsPicture(*Form2->Image2));
    EXPECT_EQ(Form2->activeControl(), nullptr) << "no control takes the focus";
    EXPECT_EQ(Form2->Label(1).caption(), "Big Thank's To :");
    EXPECT_EQ(Form2->Label(12).caption(), "Halvorsk - Brenmoor Indonesia");
    for (int a = 1; a <= 12; ++a) {
      const platform::Rect ra = Form2->Label(a).bounds();
      EXPECT_GT(ra.width, 0);
      EXPECT_LE(ra.right(), Form2->clientWidth()) << "Label" << a << " fits in the window";
      EXPECT_TRUE(ra.intersected(Form2->Image2->bounds()).empty()) << "Label" << a;
      // Starting at a + 1 compares each pair of labels once, 66 pairs for the 12.
      for (int b = a + 1; b <= 12; ++b)
        EXPECT_TRUE(ra.intersected(Form2->Label(b).bounds()).empty()) << a << " and " << b;
    }
    Form2->Close();
  }});
  EXPECT_EQ(decodesSinceStart(), 1u) << "the background, at the first showing";
}

TEST_F(AboutWindowTest, OnlyALeftClickReleasedOnThePortraitClosesIt) {
  inAboutWindow({
      [&] {
        for (Key k : {Key::Enter, Key::Space, Key::Escape})
          app().post(*Form2, platform::KeyDown{k, {}});
        app().post(*Form2, platform::MouseDown{MouseButton::Right, portrait(50, 50), 1});
        app().post(*Form2, platform::MouseUp{MouseButton::Right, portrait(50, 50)});
        // Pressed on the portrait but released at (500, 50), outside it: half a click must not
        // close the window.
        app().post(*Form2, platform::MouseDown{MouseButton::Left, portrait(50, 50), 1});
        app().post(*Form2, platform::MouseUp{MouseButton::Left, {500, 50}});
        app().post(*Form2, platform::MouseDown{MouseButton::Left, {400, 20}, 1});  // a heading
        app().post(*Form2, platform::MouseUp{MouseButton::Left, {400, 20}});
      },
      [&] {
        // Checked in a second step, after the input posted by the first has had its turn.
        EXPECT_TRUE(Form2->showing());
        // The frame's uncovered right column counts as the portrait.
        app().post(*Form2, platform::MouseDown{MouseButton::Left, portrait(176, 100), 1});
        // The release is 108 pixels below the press but still on the portrait, which is enough for
        // a click.
        app().post(*Form2, platform::MouseUp{MouseButton::Left, portrait(176, 208)});
      },
  });
  EXPECT_FALSE(Form2->showing());
  EXPECT_EQ(Form1->activeControl(), Form1->Button2);
}

TEST_F(AboutWindowTest, TheUncoveredEdgeShowsTheBackgroundBeneath) {
  inAboutWindow({[&] {
    // The background is drawn alone on a surface of the window's client size, so the same
    // coordinates can be compared in both.
    platform::PixelSurface background(600, 425);
    toolkit::Canvas canvas(background);
    Form2->Image1->Picture().graphic()->draw(canvas, 0, 0);
    const platform::Point corner = portrait(176, 208);
    EXPECT_EQ(pixel(*Form2, corner.x, corner.y), background.pixel(corner.x, corner.y));
    // A point far from the portrait confirms that the two drawings line up elsewhere too.
    EXPECT_EQ(pixel(*Form2, 599, 10), background.pixel(599, 10));
    Form2->Close();
  }});
}

TEST_F(AboutWindowTest, EveryWayOfClosingReturnsCancel) {
  const std::vector<platform::Message> closers = {platform::CloseRequest{},
                                                  platform::KeyDown{Key::F4, {.alt = true}}};
  for (const auto& closer : closers) {
    int result = -1;
    // The message is posted from inside the loop, because ShowModal blocks until the window
    // closes.
    whileModal({[&] { app().post(*Form2, closer); }});
    result = Form2->ShowModal();
    EXPECT_EQ(result, toolkit::mrCancel);
  }
  // The portrait is tried separately, since a click takes a press and a release rather than a
  // single message.
  whileModal({[&] { click(*Form2->Image2); }});
  EXPECT_EQ(Form2->ShowModal(), toolkit::mrCancel);
}
