/*
 * Drives modal showings through the application's message queue and checks what they return, which
 * window takes input meanwhile and what is left afterwards. Enter posted to the main window sets
 * off Ok, whose handler calls ShowModal and keeps the result in `results`. While that call blocks,
 * the idle handler runs the queued `steps` one at a time, so they act inside the showing. Steps
 * therefore have to be queued before the dialog is opened.
 */
#include <gtest/gtest.h>

#include <deque>

#include "tests/toolkit/test_form.h"

using platform::Key;
using platform::KeyDown;

// A main window whose Ok button shows a second window modally.
class ModalTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.CreateForm(main);
    app.CreateForm(dialog);
    // The result is appended only once the showing is over, and not at all when an error leaves
    // ShowModal.
    main->onOk = [this] { results.push_back(dialog->ShowModal()); };
    // The handler refers to `steps` without copying it, so steps queued later by a test are still
    // found.
    app.onIdle = runStepsWhenIdle(app, steps);
    main->Show();
    app.activateForm(*main);
  }
  // Returns after the showing has ended, because ShowModal runs inside the handling of Enter. If
  // no step closes the dialog, the idle handler reports a failure and closes it.
  void openDialog() {
    app.post(*main, KeyDown{Key::Enter, {}});
    app.processMessages();
  }
  TestForm* main = nullptr;  // declared first: the application clears them when it goes
  TestForm* dialog = nullptr;
  toolkit::TApplication app{"Test", nullptr};
  std::deque<std::function<void()>> steps;
  std::vector<int> results;
};

TEST_F(ModalTest, EveryWayOfClosingHidesTheDialogAndReturnsCancel) {
  const std::vector<platform::Message> closers = {platform::CloseRequest{},
                                                  KeyDown{Key::F4, {.alt = true}}};
  for (const auto& closer : closers) {
    steps.push_back([&] {
      EXPECT_TRUE(dialog->showing());
      EXPECT_FALSE(main->enabled());
      app.post(*dialog, closer);
    });
    openDialog();
  }
  steps.push_back([&] { dialog->Close(); });
  openDialog();
  // One 2, the cancel result, for each of the close request, Alt+F4 and the direct Close.
  EXPECT_EQ(results, (std::vector<int>{2, 2, 2}));
  EXPECT_FALSE(dialog->showing());
  EXPECT_TRUE(main->enabled());
  EXPECT_EQ(app.activeForm(), main);
  EXPECT_EQ(main->activeControl(), main->ok) << "the focus returns to the opening button";
}

TEST_F(ModalTest, TheMainWindowTakesNoInputAndCannotCloseWhileTheDialogIsUp) {
  // Posting only queues the messages; the checks wait for the next step, which runs when the loop
  // is idle again.
  steps.push_back([&] {
    app.post(*main, KeyDown{Key::Tab, {}});
    // The point 20, 50 lies in the main window's Cancel button (8, 40, 75 × 25), so a click that
    // got through would raise cancelClicks.
    app.post(*main, platform::MouseDown{platform::MouseButton::Left, {20, 50}, 1});
    app.post(*main, platform::MouseUp{platform::MouseButton::Left, {20, 50}});
    app.post(*main, platform::CloseRequest{});
  });
  steps.push_back([&] {
    EXPECT_EQ(main->cancelClicks, 0);
    EXPECT_EQ(main->activeControl(), main->ok);
    EXPECT_FALSE(app.terminated());
    EXPECT_EQ(app.activeForm(), dialog) << "the dialog is brought back to the front";
    app.post(*dialog, KeyDown{Key::Escape, {}});
  });
  steps.push_back([&] {
    EXPECT_TRUE(dialog->showing()) << "Escape does nothing";
    dialog->Close();
  });
  openDialog();
  EXPECT_EQ(results, std::vector<int>{2});
}

TEST_F(ModalTest, TheDialogKeepsItsFocusAndPositionBetweenShowings) {
  steps.push_back([&] {
    EXPECT_EQ(dialog->activeControl(), dialog->ok);
    // Messages are handled in order, so the focus and the position have changed before the close
    // request ends the showing.
    app.post(*dialog, KeyDown{Key::Tab, {}});
    app.post(*dialog, platform::Moved{{300, 310}});
    app.post(*dialog, platform::CloseRequest{});
  });
  openDialog();
  steps.push_back([&] {
    EXPECT_EQ(dialog->activeControl(), dialog->cancel);
    EXPECT_EQ(dialog->screenPosition(), (platform::Point{300, 310}));
    dialog->Close();
  });
  openDialog();
}

TEST_F(ModalTest, ClosingTheMainWindowEndsTheLoop) {
  app.post(*main, platform::CloseRequest{});
  app.Run();
  EXPECT_TRUE(app.terminated());
  EXPECT_FALSE(main->showing());
}

TEST_F(ModalTest, TerminatingDuringAModalShowingEndsItWithCancel) {
  steps.push_back([&] { app.post(*dialog, platform::Quit{}); });
  openDialog();
  EXPECT_EQ(results, std::vector<int>{2});
  EXPECT_TRUE(app.terminated());
}

TEST_F(ModalTest, AnErrorInsideTheModalLoopClosesTheDialogAndLeavesTheMainWindowUsable) {
  std::vector<std::string> boxes;
  app.messageBox = [&](const std::string&, const std::string& text) { boxes.push_back(text); };
  // Thrown from the idle handler, inside the modal loop, so the error passes through ShowModal and
  // skips the push_back in the Ok handler.
  steps.push_back([] { throw toolkit::EReadError("Stream read error"); });
  openDialog();
  // The box ends the error's message with a full stop that the message itself lacks.
  EXPECT_EQ(boxes, std::vector<std::string>{"Stream read error."});
  EXPECT_TRUE(results.empty()) << "ShowModal returned nothing: it was left by the error";
  EXPECT_FALSE(dialog->showing());
  EXPECT_FALSE(dialog->isModal());
  EXPECT_TRUE(main->enabled());
  EXPECT_EQ(app.activeForm(), main);
  app.post(*main, platform::MouseDown{platform::MouseButton::Left, {20, 50}, 1});
  app.post(*main, platform::MouseUp{platform::MouseButton::Left, {20, 50}});
  app.processMessages();
  EXPECT_EQ(main->cancelClicks, 1) << "a click on the main window works again";
}

// A termination signal reaches the application as a Quit for the main window, which is
// disabled while the dialog is up.
TEST_F(ModalTest, QuitForTheDisabledMainWindowEndsTheModalShowingAndTheRun) {
  // Here Run's own loop handles Enter, so the modal loop is nested in it, and one Quit has to end
  // both.
  steps.push_back([&] { app.post(*main, KeyDown{Key::Enter, {}}); });
  steps.push_back([&] {
    ASSERT_TRUE(dialog->isModal());
    app.post(*main, platform::Quit{});
  });
  app.Run();
  EXPECT_EQ(results, std::vector<int>{2});
  EXPECT_TRUE(app.terminated());
  EXPECT_FALSE(dialog->showing());
  EXPECT_FALSE(main->showing());
}
