/*
 * Makes a main-window button throw and follows the resulting error box from its appearance to its
 * closing. The first test checks its looks, its place and that the main window ignores input
 * meanwhile; the second tries each way of closing it. In both, the steps are registered before the
 * click, which returns only when the box is gone.
 */
#include <gtest/gtest.h>

#include "tests/support/window_test.h"
#include "toolkit/exceptions.h"

using platform::Key;
using platform::KeyDown;
using platform::MemoryDisplay;

namespace {

// The real windows, with the ABOUT button raising an error instead of opening its window.
class ErrorBoxTest : public WindowTest {
 protected:
  // The base set-up has to run first, since Form1 must exist before its button's handler can be
  // replaced.
  void SetUp() override {
    WindowTest::SetUp();
    showRealErrorBoxes();
    Form1->Button2->OnClick = [](toolkit::TControl*) {
      throw toolkit::EReadError("Stream read error");
    };
  }
  // Throws when there is no box, because it has to return a reference and GoogleTest's ASSERT
  // macros work only in functions returning void.
  const MemoryDisplay::Window& boxWindow() {
    const MemoryDisplay::Window* w =
        errorBox() != nullptr ? display().window(errorBox()->windowId()) : nullptr;
    if (w == nullptr) throw std::logic_error("no error box on the display");
    return *w;
  }
  void queueForBox(const platform::Message& m) { display().queue(errorBox()->windowId(), m); }
  void queueForMainWindow(const platform::Message& m) { display().queue(Form1->windowId(), m); }
};

}  // namespace

TEST_F(ErrorBoxTest, AnErrorInAHandlerShowsTheBoxOverTheMainWindowWhichTakesNoInputMeanwhile) {
  whileModal({
      [&] {
        ASSERT_NE(errorBox(), nullptr);
        EXPECT_EQ(errorBox()->lines(), std::vector<std::string>{"Stream read error."});
        const MemoryDisplay::Window& w = boxWindow();
        EXPECT_TRUE(w.shown);
        EXPECT_EQ(w.caption, "Corvuline");
        EXPECT_EQ(w.role, platform::WindowRole::Dialog);
        EXPECT_EQ(w.modalFor, Form1->windowId());
        EXPECT_EQ(display().activeWindow(), errorBox()->windowId());
        // Compares doubled centres to avoid halves: the target is 2 * 185 + 633 = 1003, so a box
        // 200 wide at 401 gives 1002 and passes. The tolerance of 1 covers rounding to whole
        // pixels.
        EXPECT_LE(std::abs(2 * w.rect.left + w.rect.width - (2 * 185 + 633)), 1) << "centred";
        EXPECT_LE(std::abs(2 * w.rect.top + w.rect.height - (2 * 135 + 466)), 1);
        // What reached the screen: the icon's red and the focused OK button's heavy frame.
        EXPECT_GE(w.presentCount, 1);
        const platform::Rect icon = errorBox()->Icon->bounds();
        const platform::Rect ok = errorBox()->OkButton->bounds();
        EXPECT_EQ(w.pixels.pixel(icon.left + 5, icon.top + 16), toolkit::errorIconRed);
        EXPECT_EQ(w.pixels.pixel(ok.left, ok.top + 10), platform::clBlack);

        // Each input aimed at the main window would leave a trace if it got through: the click a
        // shown Form3, Tab a moved focus, the close request a terminated program. The next step
        // looks for all three.
        const platform::Point bb5Tp = centreOf(*Form1->Button1);
        queueForMainWindow(platform::MouseDown{platform::MouseButton::Left, bb5Tp, 1});
        queueForMainWindow(platform::MouseUp{platform::MouseButton::Left, bb5Tp});
        queueForMainWindow(KeyDown{Key::Tab, {}});
        queueForMainWindow(platform::CloseRequest{});
        // Tab goes to the box as well, where the focus must stay on the OK button.
        queueForBox(KeyDown{Key::Tab, {}});
      },
      [&] {
        ASSERT_NE(errorBox(), nullptr) << "the box is still up and active";
        EXPECT_EQ(errorBox()->activeControl(), errorBox()->OkButton);
        EXPECT_FALSE(Form3->showing());
        EXPECT_FALSE(app().terminated());
        EXPECT_EQ(Form1->activeControl(), Form1->Button2);
        // Enter closes the box, which lets the click below return.
        queueForBox(KeyDown{Key::Enter, {}});
      },
  });
  click(*Form1->Button2);
  // The text is recorded with a full stop that the thrown message does not have.
  EXPECT_EQ(errorBoxes, std::vector<std::string>{"Corvuline|Stream read error."});
  EXPECT_EQ(errorBox(), nullptr);
  EXPECT_EQ(display().windows().size(), 3u) << "the box's window went with it";
  EXPECT_TRUE(Form1->enabled());
  EXPECT_EQ(app().activeForm(), Form1);
  EXPECT_EQ(display().activeWindow(), Form1->windowId());

  click(Form1->RadioButton(18));  // the program goes on
  EXPECT_TRUE(showsPicture(Form1->Image(18)));
}

TEST_F(ErrorBoxTest, EnterSpaceEscapeTheCloseBoxAndAltF4EachCloseIt) {
  const struct {
    const char* name;
    platform::Message closer;
  } cases[] = {
      {"Enter", KeyDown{Key::Enter, {}}},          {"Space", KeyDown{Key::Space, {}}},
      {"Escape", KeyDown{Key::Escape, {}}},        {"close box", platform::CloseRequest{}},
      {"Alt+F4", KeyDown{Key::F4, {.alt = true}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A box still open when the step has run fails the test.
    whileModal({[&] { queueForBox(c.closer); }});
    click(*Form1->Button2);
    // The state is checked in each round, so a leftover is reported under the closer that caused
    // it and not under the next.
    EXPECT_EQ(errorBox(), nullptr);
    EXPECT_EQ(display().windows().size(), 3u);
    EXPECT_TRUE(Form1->enabled());
    EXPECT_EQ(app().activeForm(), Form1);
  }
  // The list grows across the rounds: five closers, five boxes, none shown twice.
  EXPECT_EQ(errorBoxes.size(), std::size(cases));
}
