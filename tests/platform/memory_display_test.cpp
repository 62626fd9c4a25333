/*
 * Checks the in-memory display that headless window tests run on, by driving a small application
 * through it and reading back what the display recorded. Input is queued on the display or posted
 * to a form, processMessages() carries it through the application, and the expectations then look
 * at the recorded window. The last test goes past the application and pumps the display's queue
 * directly.
 */
#include "platform/memory/memory_display.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/toolkit/test_form.h"
#include "toolkit/message_box.h"

using platform::MemoryDisplay;

namespace {

// A main window and a dialog on the memory display, with an icon for the application.
class MemoryDisplayTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<MemoryDisplay>();
    // The pointer is taken before ownership moves into the application. It is valid only as long
    // as app lives.
    display = owned.get();
    app = std::make_unique<toolkit::TApplication>("Test", std::move(owned));
    app->drawnErrorBox = toolkit::showErrorMessage;
    app->setIcon({2, 1, {0xFF112233, 0x00000000}});
    app->CreateForm(main);
    app->CreateForm(dialog);
  }
  // Throws when there is no such window, so a test stops there instead of reading through null.
  // The result refers to the display's own record, so a reference kept by a test shows later
  // changes too.
  const MemoryDisplay::Window& windowOf(const toolkit::TForm& form) const {
    const MemoryDisplay::Window* w = display->window(form.windowId());
    if (w == nullptr) throw std::logic_error("the form has no window");
    return *w;
  }
  MemoryDisplay* display = nullptr;
  std::unique_ptr<toolkit::TApplication> app;
  TestForm* main = nullptr;
  TestForm* dialog = nullptr;
};

}  // namespace

TEST_F(MemoryDisplayTest, KeepsWhatTheApplicationAskedOfEachWindow) {
  ASSERT_EQ(display->windows().size(), 2u);
  const MemoryDisplay::Window& w = windowOf(*main);
  EXPECT_EQ(w.rect, (platform::Rect{10, 20, 200, 100}));
  EXPECT_EQ(w.role, platform::WindowRole::Main);
  EXPECT_EQ(windowOf(*dialog).role, platform::WindowRole::Dialog);
  EXPECT_FALSE(w.shown) << "windows are created hidden";
  EXPECT_EQ(w.icon.argb, (std::vector<std::uint32_t>{0xFF112233, 0x00000000}));

  main->setCaption("Repair shop");
  main->Show();
  app->activateForm(*main);
  app->processMessages();
  EXPECT_EQ(w.caption, "Repair shop");
  EXPECT_TRUE(w.shown);
  EXPECT_EQ(display->activeWindow(), main->windowId());
  EXPECT_EQ(w.presented, (std::vector<platform::Rect>{{0, 0, 200, 100}}))
      << "the whole window was presented";
  EXPECT_EQ(w.pixels.pixel(1, 1), toolkit::colorToRGB(main->color()))
      << "the form drew into the window's own pixels";

  // The position sent here is checked while the dialog is modal: its left edge must then be 300.
  app->post(*dialog, platform::Moved{{300, 310}});
  main->onOk = [this] { dialog->ShowModal(); };
  // ShowModal() does not return until the dialog closes, so the checks on the open dialog have to
  // run from its loop, when that is idle. The close request queued here is what ends the loop;
  // before the dialog is modal the handler does nothing.
  app->onIdle = [this] {
    if (!dialog->isModal()) return false;
    EXPECT_TRUE(windowOf(*dialog).shown);
    EXPECT_EQ(windowOf(*dialog).modalFor, main->windowId());
    EXPECT_EQ(windowOf(*dialog).rect.left, 300);
    display->queue(dialog->windowId(), platform::CloseRequest{});
    return true;
  };
  // Enter on the main form sets off the chain: onOk opens the dialog, the idle handler checks it
  // and queues the close, and only then does processMessages() return.
  display->queue(main->windowId(), platform::KeyDown{platform::Key::Enter, {}});
  app->processMessages();
  EXPECT_FALSE(windowOf(*dialog).shown) << "the close request reached the dialog by its window";
}

// Win32 fixes an owner while a window is hidden, so the display refuses it later: every headless
// window test then checks that the layer gives the owner before it shows a modal window.
TEST_F(MemoryDisplayTest, TakesAModalOwnerOnlyWhileTheWindowIsHidden) {
  display->setModalFor(dialog->windowId(), main->windowId());
  EXPECT_EQ(windowOf(*dialog).modalFor, main->windowId());
  dialog->Show();
  EXPECT_THROW(display->setModalFor(dialog->windowId(), main->windowId()), std::logic_error);
}

TEST_F(MemoryDisplayTest, OnePaintPassPresentsAllItsRectanglesAtOnce) {
  main->Show();
  app->processMessages();
  const MemoryDisplay::Window& w = windowOf(*main);
  // Showing the window has already presented it, so the count is compared with this value and not
  // with zero.
  const int before = w.presentCount;
  // Two places apart, which the pass draws without the space between them.
  main->invalidateClientRect({0, 0, 10, 10});
  // Reaches past the 200 by 100 window: 200 - 150 leaves a width of 50 and 100 - 60 a height of
  // 40.
  main->invalidateClientRect({150, 60, 80, 80});
  app->processMessages();
  EXPECT_EQ(w.presentCount, before + 1);
  EXPECT_EQ(w.presented, (std::vector<platform::Rect>{{0, 0, 10, 10}, {150, 60, 50, 40}}))
      << "both rectangles, cut to the window";
}

TEST_F(MemoryDisplayTest, AWindowWithoutPixelsIsDrawnAtALaterPassWhenItHasThem) {
  display->refuseWindowPixels(true);
  main->Show();
  app->processMessages();
  const MemoryDisplay::Window& w = windowOf(*main);
  EXPECT_EQ(w.presentCount, 0) << "nothing to draw into, nothing presented";
  EXPECT_TRUE(main->needsPaint()) << "the window stays to be drawn";

  // Nothing is invalidated between the two passes, so the drawing below can only come from the
  // need to paint that the first pass left standing.
  display->refuseWindowPixels(false);
  app->processMessages();
  EXPECT_FALSE(main->needsPaint());
  EXPECT_EQ(w.presented, (std::vector<platform::Rect>{{0, 0, 200, 100}}));
  EXPECT_EQ(w.pixels.pixel(1, 1), toolkit::colorToRGB(main->color()));
}

TEST_F(MemoryDisplayTest, WaitingWithNothingQueuedIsAnErrorAndADestroyedWindowLosesItsEvents) {
  std::vector<platform::Display::WindowId> seen;
  const auto sink = [&](platform::Display::WindowId id, const platform::Message&) {
    seen.push_back(id);
  };
  // The second argument asks to wait. With an empty queue nothing could ever end that wait, so an
  // exception takes the place of a test that hangs.
  EXPECT_THROW(display->pumpEvents(sink, true), std::logic_error);
  display->queue(dialog->windowId(), platform::Exposed{});
  display->queue(main->windowId(), platform::Exposed{});
  // The dialog's event was queued first, yet it must vanish with its window and leave the main
  // window's event in place for the waiting pump.
  display->destroyWindow(dialog->windowId());
  display->pumpEvents(sink, true);
  EXPECT_EQ(seen, std::vector<platform::Display::WindowId>{main->windowId()});
  EXPECT_EQ(display->window(dialog->windowId()), nullptr);
}
