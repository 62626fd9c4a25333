// Input held down: a key the system repeats, and a mouse press whose button is still down when
// the window loses the mouse, hides or is disabled.
#include <gtest/gtest.h>

#include <deque>

#include "tests/toolkit/test_form.h"

using platform::Key;
using platform::KeyDown;
using platform::MouseButton;
using platform::MouseDown;
using platform::MouseUp;

namespace {

// A main window whose Ok button shows a dialog modally; the dialog's Ok button closes it.
class HeldInputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.CreateForm(main);
    app.CreateForm(dialog);
    main->onOk = [this] { results.push_back(dialog->ShowModal()); };
    dialog->onOk = [this] { dialog->Close(); };
    app.onIdle = runStepsWhenIdle(app, steps);
    main->Show();
    app.activateForm(*main);
  }
  static platform::Point centre(const toolkit::TControl& c) {
    return {c.left() + c.width() / 2, c.top() + c.height() / 2};
  }
  TestForm* main = nullptr;  // declared first: the application clears them when it goes
  TestForm* dialog = nullptr;
  toolkit::TApplication app{"Test", nullptr};
  std::deque<std::function<void()>> steps;
  std::vector<int> results;
};

}  // namespace

TEST_F(HeldInputTest, AClickKeyHeldDownClicksOnceEvenWhenItsRepeatsReachTheWindowBelow) {
  for (const Key clickKey : {Key::Enter, Key::Space}) {
    SCOPED_TRACE(clickKey == Key::Enter ? "Enter" : "Space");
    results.clear();
    main->okClicks = 0;
    steps.push_back([&] {
      // The key, still down, closes the dialog; its repeats go to the main window, whose focused
      // button opened the dialog.
      app.post(*dialog, KeyDown{clickKey, {}});
      for (int i = 0; i < 3; ++i) app.post(*main, KeyDown{clickKey, {}, true});
    });
    app.post(*main, KeyDown{clickKey, {}});
    app.processMessages();
    EXPECT_EQ(results, std::vector<int>{toolkit::mrCancel});
    EXPECT_EQ(main->okClicks, 1);
    EXPECT_FALSE(dialog->showing());
  }
}

TEST_F(HeldInputTest, AltF4HeldDownClosesOneWindow) {
  const KeyDown altF4{Key::F4, {.alt = true}};
  steps.push_back([&] {
    app.post(*dialog, altF4);
    for (int i = 0; i < 3; ++i) app.post(*main, KeyDown{Key::F4, {.alt = true}, true});
  });
  app.post(*main, KeyDown{Key::Enter, {}});
  app.processMessages();
  EXPECT_EQ(results, std::vector<int>{toolkit::mrCancel});
  EXPECT_FALSE(app.terminated()) << "the repeats that reached the main window closed it";
}

TEST_F(HeldInputTest, MovingKeysStillRepeat) {
  ASSERT_EQ(main->activeControl(), main->ok);
  app.post(*main, KeyDown{Key::Tab, {}});
  app.post(*main, KeyDown{Key::Tab, {}, true});
  app.post(*main, KeyDown{Key::Down, {}, true});
  app.processMessages();
  EXPECT_EQ(main->activeControl(), main->cancel) << "Tab, its repeat, then Down: three moves";
}

TEST_F(HeldInputTest, ALostCaptureEndsThePressWithoutAClick) {
  app.post(*main, MouseDown{MouseButton::Left, centre(*main->cancel), 1});
  app.processMessages();
  ASSERT_TRUE(main->cancel->pressed());
  app.post(*main, platform::CaptureLost{});
  app.processMessages();
  EXPECT_FALSE(main->cancel->pressed()) << "drawn raised again";
  app.post(*main, MouseUp{MouseButton::Left, centre(*main->cancel)});
  app.processMessages();
  EXPECT_EQ(main->cancelClicks, 0) << "the release after the loss is no click";

  // A press after that clicks as before.
  app.post(*main, MouseDown{MouseButton::Left, centre(*main->cancel), 1});
  app.post(*main, MouseUp{MouseButton::Left, centre(*main->cancel)});
  app.processMessages();
  EXPECT_EQ(main->cancelClicks, 1);
}

TEST_F(HeldInputTest, APressHeldWhileItsWindowIsDisabledOrHiddenEndsWithoutAClick) {
  // Disabled: the mouse is held on Cancel while Enter on Ok opens the dialog over it, and let go
  // only once the dialog has closed.
  app.post(*main, MouseDown{MouseButton::Left, centre(*main->cancel), 1});
  app.post(*main, KeyDown{Key::Tab, {}});  // the press focused Cancel; Ok gets the focus back
  steps.push_back([&] {
    EXPECT_FALSE(main->cancel->pressed());
    dialog->Close();
  });
  app.post(*main, KeyDown{Key::Enter, {}});
  app.processMessages();
  ASSERT_EQ(results.size(), 1u);
  app.post(*main, MouseUp{MouseButton::Left, centre(*main->cancel)});
  app.processMessages();
  EXPECT_EQ(main->cancelClicks, 0);

  // Hidden: the dialog closes while its Cancel is held, and shows it raised the next time; the
  // release that comes then is no click.
  steps.push_back([&] {
    app.post(*dialog, MouseDown{MouseButton::Left, centre(*dialog->cancel), 1});
    app.post(*dialog, platform::CloseRequest{});
  });
  app.post(*main, KeyDown{Key::Enter, {}});
  app.processMessages();
  EXPECT_FALSE(dialog->cancel->pressed());
  steps.push_back([&] {
    app.post(*dialog, MouseUp{MouseButton::Left, centre(*dialog->cancel)});
    app.post(*dialog, platform::CloseRequest{});
  });
  app.post(*main, KeyDown{Key::Enter, {}});
  app.processMessages();
  EXPECT_EQ(results.size(), 3u);
  EXPECT_EQ(dialog->cancelClicks, 0);
}
