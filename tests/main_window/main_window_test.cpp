/*
 * Drives the main window with simulated keys, clicks and close requests, then checks the focus,
 * the order of its children, which windows show and what the in-memory display recorded. Input
 * given through key, click and send has taken effect when the call returns, while app().post only
 * queues an event for a message loop. A call that opens a modal window returns only after that
 * window has closed, so the steps to run meanwhile are handed to whileModal beforehand.
 */
#include <gtest/gtest.h>

#include "pictures/jpeg_image.h"
#include "settings/settings.h"
#include "tests/support/window_test.h"

using platform::Key;

using MainWindowTest = WindowTest;

// Pins the state the other tests start from. The order of windowedChildren is the stacking order,
// later ones on top, which is why fixed indices can tell what covers what.
TEST_F(MainWindowTest, StartsWithTheCoverTheFirstPageAndBb5TpFocused) {
  EXPECT_EQ(app().mainForm(), Form1);
  EXPECT_EQ(Form1->screenPosition(), (platform::Point{185, 135}));
  EXPECT_EQ(Form1->clientWidth(), 633);
  EXPECT_EQ(Form1->clientHeight(), 466);
  EXPECT_EQ(Form1->caption(),
            "   Corvuline by Halvorsk ..::" + std::string(settings::ForumAddress) + "::..");
  EXPECT_TRUE(Form1->showing());
  EXPECT_FALSE(Form2->showing());
  EXPECT_FALSE(Form3->showing());
  const platform::MemoryDisplay::Window* window = display().window(Form1->windowId());
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(window->shown);
  EXPECT_EQ(window->role, platform::WindowRole::Main);
  EXPECT_EQ(window->caption, Form1->caption());
  EXPECT_EQ(window->rect, (platform::Rect{185, 135, 633, 466}));
  EXPECT_EQ(window->presented, (std::vector<platform::Rect>{{0, 0, 633, 466}}))
      << "the first paint was presented whole";
  EXPECT_EQ(display().activeWindow(), Form1->windowId());

  const auto& children = Form1->windowedChildren();
  // An assertion rather than an expectation, because the lines below index the list up to 65.
  ASSERT_EQ(children.size(), 66u);
  EXPECT_EQ(children[0], &Form1->Panel(1));
  EXPECT_EQ(children[60], Form1->Cover1) << "the cover is on top of the diagram area";
  EXPECT_EQ(children[64], Form1->TopicPage1) << "the first page is on top of the pages";
  EXPECT_EQ(children[65], Form1->Button2);
  EXPECT_EQ(Form1->activeControl(), Form1->Button1);
  EXPECT_EQ(decodesSinceStart(), 0u) << "no diagram is decoded before one is chosen";
}

// With only two stops in the cycle, Tab and Shift+Tab both lead from Button1 to Button2.
TEST_F(MainWindowTest, TabAlternatesBetweenTheTwoButtonsWhileNoTopicIsMarked) {
  key(*Form1, Key::Tab);
  EXPECT_EQ(Form1->activeControl(), Form1->Button2);
  key(*Form1, Key::Tab);
  EXPECT_EQ(Form1->activeControl(), Form1->Button1);
  key(*Form1, Key::Tab, {.shift = true});
  EXPECT_EQ(Form1->activeControl(), Form1->Button2);
}

// The steps agree with the child order checked in the first test: TopicPage1 is at 64, Button2 at
// 65, and the next step wraps to index 0. The stop between TopicPage2 and TopicPage1 is passed
// without a check.
TEST_F(MainWindowTest, DownFromBb5TpPassesThroughThePagesToAbout) {
  key(*Form1, Key::Down);
  EXPECT_EQ(Form1->activeControl(), Form1->TopicPage2);
  key(*Form1, Key::Down);
  key(*Form1, Key::Down);
  EXPECT_EQ(Form1->activeControl(), Form1->TopicPage1);
  key(*Form1, Key::Down);
  EXPECT_EQ(Form1->activeControl(), Form1->Button2);
  key(*Form1, Key::Down);
  EXPECT_EQ(Form1->activeControl(), &Form1->Panel(1)) << "wraps around to the first frame";
}

// The first step gives the disabled main window a close request and a Tab; the second checks that
// neither had an effect, and only then queues the close of Form3, which lets the Enter call below
// return.
TEST_F(MainWindowTest, EnterOpensTheTestPointWindowAndItsCloseBoxGivesTheMainWindowBack) {
  whileModal({
      [&] {
        EXPECT_TRUE(Form3->showing());
        EXPECT_TRUE(Form3->isModal());
        EXPECT_FALSE(Form1->enabled());
        EXPECT_TRUE(display().window(Form3->windowId())->shown);
        EXPECT_EQ(display().window(Form3->windowId())->modalFor, Form1->windowId());
        send(*Form1, platform::CloseRequest{});  // the main window cannot be closed meanwhile
        key(*Form1, Key::Tab);
      },
      [&] {
        EXPECT_FALSE(app().terminated());
        EXPECT_EQ(Form1->activeControl(), Form1->Button1);
        app().post(*Form3, platform::CloseRequest{});
      },
  });
  key(*Form1, Key::Enter);
  EXPECT_FALSE(Form3->showing());
  EXPECT_FALSE(display().window(Form3->windowId())->shown);
  EXPECT_TRUE(Form1->enabled());
  EXPECT_EQ(app().activeForm(), Form1);
  EXPECT_EQ(Form1->activeControl(), Form1->Button1);
}

TEST_F(MainWindowTest, AboutOpensTheAboutWindowAndAltF4ClosesIt) {
  whileModal({[&] {
    EXPECT_TRUE(Form2->showing());
    app().post(*Form2, platform::KeyDown{Key::F4, {.alt = true}});
  }});
  click(*Form1->Button2);
  EXPECT_FALSE(Form2->showing());
  EXPECT_EQ(Form1->activeControl(), Form1->Button2) << "the focus returns to the opening button";
}

// The cover must still be at index 60: raising a panel from below it would take that panel out of
// its slot and move the cover down to 59.
TEST_F(MainWindowTest, EscapeDoesNothingAndClicksOnTheCoverOrLabelsChangeNothing) {
  key(*Form1, Key::Escape);
  click(*Form1, {300, 200});  // the cover
  click(*Form1, centreOf(*Form1->Label2));
  click(*Form1, centreOf(*Form1->Label1));
  EXPECT_EQ(Form1->windowedChildren()[60], Form1->Cover1);
  EXPECT_FALSE(Form2->showing());
  EXPECT_FALSE(Form3->showing());
  EXPECT_EQ(Form1->activeControl(), Form1->Button1);
}

TEST_F(MainWindowTest, APressOnAboutReleasedOutsideOpensNothingButFocusesAbout) {
  const platform::Point inside = centreOf(*Form1->Button2);
  press(*Form1, inside);
  release(*Form1, {inside.x + 200, inside.y});
  EXPECT_FALSE(Form2->showing());
  EXPECT_EQ(Form1->activeControl(), Form1->Button2);
  // The focused button wears the heavy default frame; the other one does not.
  const auto at = [](const toolkit::TControl& c) { return c.originInForm(); };
  // Samples the left edge of each button, 12 rows below its top corner, where the default frame
  // would show.
  EXPECT_EQ(pixel(*Form1, at(*Form1->Button2).x, at(*Form1->Button2).y + 12), platform::clBlack);
  EXPECT_NE(pixel(*Form1, at(*Form1->Button1).x, at(*Form1->Button1).y + 12), platform::clBlack);
}

// The request is queued first because Run is what handles it, and Run returns once the program has
// ended.
TEST_F(MainWindowTest, ClosingTheMainWindowEndsTheProgram) {
  app().post(*Form1, platform::CloseRequest{});
  app().Run();
  EXPECT_TRUE(app().terminated());
  EXPECT_FALSE(Form1->showing());
}
