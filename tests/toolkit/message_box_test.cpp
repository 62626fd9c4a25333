/*
 * Tests the error box that the toolkit draws itself: its layout and pixels, its placement, and its
 * behaviour as a modal window above another. The layout tests use drawnBox, which paints a box
 * without running a loop and lets them read its surface directly. The modal test queues steps that
 * the idle callback runs while nested loops wait, each step checking what the one before it set
 * off. The last test covers a display that shows errors by itself, where the drawn box must not
 * appear.
 */
#include "toolkit/message_box.h"

#include <gtest/gtest.h>

#include <deque>

#include "platform/memory/memory_display.h"
#include "tests/toolkit/test_form.h"
#include "toolkit/text/text_renderer.h"

using namespace toolkit;

namespace {

class MessageBoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<MemoryDisplay>();
    display = owned.get();
    app = std::make_unique<TApplication>("Repair", std::move(owned));
    app->drawnErrorBox = toolkit::showErrorMessage;
    app->CreateForm(main);
    app->CreateForm(dialog);
    app->onIdle = runStepsWhenIdle(*app, steps);
    main->Show();
    app->activateForm(*main);
  }
  // A box laid out at `ppi` and drawn, without showing it.
  std::unique_ptr<TMessageForm> drawnBox(const std::string& text, int ppi = 96) {
    auto box = std::make_unique<TMessageForm>(*app, "Repair", text);
    // The layout comes first, since it gives the form the size at which it is then painted.
    // paintInvalid draws at once, so the surface can be read without running the loop.
    box->layOut(ppi);
    box->Show();  // no window: a form on its own
    box->activate();
    box->paintInvalid();
    return box;
  }
  // Null when no form is active and also when the active form is of another type, so it doubles as
  // a check that the box has gone.
  TMessageForm* shownBox() const { return dynamic_cast<TMessageForm*>(app->activeForm()); }

  MemoryDisplay* display = nullptr;
  std::unique_ptr<TApplication> app;
  TestForm* main = nullptr;
  TestForm* dialog = nullptr;
  std::deque<std::function<void()>> steps;
};

int textWidth(const Font& font, const std::string& line) {
  return textExtent(font, line, {}).width;
}

}  // namespace

TEST_F(MessageBoxTest, AShortMessageStandsBesideTheIconAboveAFocusedOkButton) {
  const auto box = drawnBox("Stream read error.");
  EXPECT_EQ(box->caption(), "Repair");
  EXPECT_EQ(box->lines(), std::vector<std::string>{"Stream read error."});
  EXPECT_EQ(box->Icon->bounds(), (Rect{12, 12, 32, 32}));
  const Rect ok = box->OkButton->bounds();
  EXPECT_EQ(ok.width, 75);
  EXPECT_EQ(ok.height, 23);
  // The left margin less the right one. They may differ by one pixel, because an odd remainder
  // cannot be halved: a client width of 200 leaves 125 beside the button, split into 62 and 63.
  EXPECT_LE(std::abs(ok.left - (box->clientWidth() - ok.right())), 1) << "centred";
  EXPECT_GE(ok.top, box->Icon->bounds().bottom() + 12);
  EXPECT_EQ(box->clientHeight(), ok.bottom() + 12);
  EXPECT_EQ(box->activeControl(), box->OkButton);
  EXPECT_EQ(box->OkButton->caption(), "OK");

  const SurfaceView s = box->surface();
  EXPECT_EQ(s.pixel(2, 2), colorToRGB(clBtnFace));
  EXPECT_EQ(s.pixel(12 + 5, 12 + 16), errorIconRed) << "the disc left of the cross";
  EXPECT_EQ(s.pixel(12 + 16, 12 + 16), errorIconCross) << "the middle of the cross";
  EXPECT_EQ(s.pixel(12, 12), colorToRGB(clBtnFace)) << "the corner outside the disc";
  EXPECT_EQ(s.pixel(ok.left, ok.top + 10), clBlack) << "the focused button's heavy frame";
  int dark = 0;  // the text: dark glyph pixels right of the icon, on the icon's height
  // The text begins at x = 56, which is the 12 pixel margin, the 32 pixel icon and a gap of 12.
  // Only pixels in the exact text colour count, so the threshold is kept low.
  for (int y = 12; y < 44; ++y)
    for (int x = 56; x < box->clientWidth() - 12; ++x)
      dark += s.pixel(x, y) == colorToRGB(clWindowText);
  EXPECT_GT(dark, 20);
}

TEST_F(MessageBoxTest, ALongMessageWrapsWithinFourHundredPixelsAndTheBoxGrowsDown) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "Error reading Image18.Picture.Data ";
  text += "end.";
  const auto box = drawnBox(text);
  ASSERT_GT(box->lines().size(), 5u);
  std::string joined;
  int widest = 0;
  for (const std::string& line : box->lines()) {
    widest = std::max(widest, textWidth(box->font(), line));
    // Joining the lines with single spaces gives back the message only if each break fell on a
    // space and dropped nothing else.
    joined += (joined.empty() ? "" : " ") + line;
  }
  EXPECT_LE(widest, 400);
  EXPECT_GT(widest, 300) << "lines are filled before they break";
  EXPECT_EQ(joined, text);
  // The box is as wide as its longest line needs, not as the limit allows: a widest line of 390
  // gives 12 + 32 + 12 + 390 + 12 = 458.
  EXPECT_EQ(box->clientWidth(), 12 + 32 + 12 + widest + 12);
  // A lower bound that takes 13 pixels for each line: six lines put the button at 90 or below.
  EXPECT_GE(box->OkButton->top(), 12 + static_cast<int>(box->lines().size()) * 13);
  EXPECT_EQ(box->surface().pixel(12 + 5, 12 + 16), errorIconRed) << "the icon stays at the top";
}

TEST_F(MessageBoxTest, GrowsWithTheScreensTextHeight) {
  const auto small = drawnBox("Stream read error.");
  const auto large = drawnBox("Stream read error.", 144);
  // 144 is one and a half times 96, but the check asks only for more than four thirds, here 100,
  // which leaves room for rounding and for the font's own measurements.
  EXPECT_GT(large->OkButton->width(), 75 * 4 / 3);
  EXPECT_GT(large->OkButton->height(), 23 * 4 / 3);
  EXPECT_GT(large->Icon->width(), 32 * 4 / 3);
  EXPECT_GT(large->clientWidth(), small->clientWidth());
  const Rect icon = large->Icon->bounds();
  // The same spot as in the test at 96 pixels per inch, expressed in proportion: for a 32 pixel
  // icon it is (5, 16), on the disc left of the cross.
  EXPECT_EQ(large->surface().pixel(icon.left + icon.width / 6, icon.top + icon.height / 2),
            errorIconRed);
}

TEST_F(MessageBoxTest, CentresOverWhatItIsGivenAndStaysOnAKnownScreen) {
  const auto box = drawnBox("Stream read error.");
  const int w = box->clientWidth();
  const int h = box->clientHeight();
  const struct {
    Rect over;
    Size screen;
    Point place;
  } cases[] = {
      {{185, 135, 633, 466}, {1024, 768}, {185 + (633 - w) / 2, 135 + (466 - h) / 2}},
      {{0, 0, 1024, 768}, {1024, 768}, {(1024 - w) / 2, (768 - h) / 2}},
      {{900, 700, 100, 100}, {1024, 768}, {1024 - w, 768 - h}},
      {{-300, -200, 100, 100}, {1024, 768}, {0, 0}},
      {{-300, -200, 100, 100},
       {},
       {-300 + (100 - w) / 2, -200 + (100 - h) / 2}},  // the screen is not known
  };
  for (const auto& c : cases) {
    // The box is centred first and then pushed back inside the screen. If it measured 200 × 100,
    // the third case would centre it at (850, 700), past the right and bottom edges, and it would
    // end at (824, 668). An empty screen size turns the limits off, so negative positions remain.
    box->centreOver(c.over, c.screen);
    EXPECT_EQ(box->screenPosition(), c.place) << c.over.left << ", " << c.over.top;
    EXPECT_EQ(box->clientWidth(), w);
  }
}

TEST_F(MessageBoxTest, AnErrorInAModalDialogPutsTheBoxOverItAndGivesTheDialogBackAfterwards) {
  // ShowModal keeps this handler waiting, and the error box then runs another loop inside the
  // dialog's. The steps carry on in whichever loop is idle.
  main->onOk = [this] { dialog->ShowModal(); };
  dialog->onOk = [] { throw EReadError("Stream read error"); };
  dialog->setDesignedBounds(300, 200, 200, 100);
  // Posted rather than called, so that the exception leaves the handler inside the dialog's loop,
  // where the application catches it.
  steps.push_back([&] { app->post(*dialog, KeyDown{Key::Enter, {}}); });
  steps.push_back([&] {
    TMessageForm* box = shownBox();
    // Inside a step, ASSERT_NE leaves just the lambda; it protects the uses of box below, and the
    // remaining steps still run.
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->caption(), "Repair");
    EXPECT_EQ(box->lines(), std::vector<std::string>{"Stream read error."});
    EXPECT_FALSE(dialog->enabled());
    EXPECT_FALSE(main->enabled());
    EXPECT_EQ(box->screenPosition(),
              (Point{300 + (200 - box->clientWidth()) / 2, 200 + (100 - box->clientHeight()) / 2}));
    const MemoryDisplay::Window* w = display->window(box->windowId());
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(w->shown);
    EXPECT_EQ(w->caption, "Repair");
    EXPECT_EQ(w->role, WindowRole::Dialog);
    EXPECT_EQ(display->activeWindow(), box->windowId());
    display->queue(dialog->windowId(), KeyDown{Key::Tab, {}});  // dropped: the dialog is disabled
    // Goes in through the display as real input would, and presses the focused OK button, which
    // closes the box and lets the dialog's loop go on.
    display->queue(box->windowId(), KeyDown{Key::Enter, {}});
  });
  steps.push_back([&] {
    EXPECT_EQ(shownBox(), nullptr);
    EXPECT_EQ(display->windows().size(), 2u) << "the box's window went with it";
    EXPECT_TRUE(dialog->enabled());
    EXPECT_EQ(app->activeForm(), dialog);
    EXPECT_EQ(dialog->activeControl(), dialog->ok) << "the Tab sent meanwhile had no effect";
    // Ends the ShowModal that the main form's handler is waiting in, after which the main form is
    // enabled again.
    dialog->Close();
  });
  app->post(*main, KeyDown{Key::Enter, {}});
  app->processMessages();
  // Shows that the steps really ran; had the dialog never opened, their checks would have been
  // skipped without a failure.
  EXPECT_TRUE(steps.empty());
  EXPECT_TRUE(main->enabled());
  EXPECT_EQ(app->activeForm(), main);
}

namespace {
// A display whose system has an error box of its own: it notes what it was asked to show.
class DisplayWithErrorBox : public MemoryDisplay {
 public:
  bool showSystemErrorBox(const std::string& caption, const std::string& text) override {
    shown.emplace_back(caption, text);
    // True tells the application that the error has been shown, so it does not go on to draw a
    // box.
    return true;
  }
  std::vector<std::pair<std::string, std::string>> shown;
};
}  // namespace

TEST(SystemErrorBox, TakesTheErrorInsteadOfTheLayersBoxWhileRunningAndAtStartUp) {
  auto owned = std::make_unique<DisplayWithErrorBox>();
  // The application takes ownership of the display on the next line; this reference stays valid as
  // long as the application lives.
  DisplayWithErrorBox& display = *owned;
  TApplication app("Repair", std::move(owned));
  app.drawnErrorBox = toolkit::showErrorMessage;
  TestForm* form = nullptr;
  app.CreateForm(form);
  // The layer's own box would wait for input here, which a memory display without queued events
  // reports as a fault (std::logic_error).
  app.handleException(std::runtime_error("Disk full"));
  EXPECT_EQ(app.reportStartupError(EInvalidGraphic("Bitmap image is not valid")), 1);

  using Shown = std::pair<std::string, std::string>;
  // Both ways of reporting add the full stop, but only the startup error carries the class name
  // and the fixed caption.
  EXPECT_EQ(
      display.shown,
      (std::vector<Shown>{{"Repair", "Disk full."},
                          {"Application Error", "EInvalidGraphic: Bitmap image is not valid."}}));
}
