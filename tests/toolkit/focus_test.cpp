/*
 * Checks how keys and the mouse move the focus and click buttons on a TestForm that has no display
 * behind it. Every test starts with the form active and the focus on Ok. The key helper handles
 * its message before it returns, whereas the mouse tests post press and release together and then
 * run the loop.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/test_form.h"

using platform::Key;
using platform::KeyDown;
using platform::Modifiers;
using platform::MouseDown;
using platform::MouseUp;

class FocusTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app.CreateForm(form);
    form->Show();
    app.activateForm(*form);
  }
  void key(Key k, Modifiers m = {}) {
    app.post(*form, KeyDown{k, m});
    app.processMessages();
  }
  TestForm* form = nullptr;  // declared first: the application clears it when it goes
  toolkit::TApplication app{"Test", nullptr};
};

TEST_F(FocusTest, FirstActivationFocusesTheFirstTabStop) {
  EXPECT_EQ(form->activeControl(), form->ok) << "panels are not tab stops";
}

TEST_F(FocusTest, TabAndShiftTabVisitOnlyTabStopsAndWrap) {
  key(Key::Tab);
  EXPECT_EQ(form->activeControl(), form->cancel);
  key(Key::Tab);
  EXPECT_EQ(form->activeControl(), form->ok);
  key(Key::Tab, {.shift = true});
  EXPECT_EQ(form->activeControl(), form->cancel);
  key(Key::Tab, {.ctrl = true});
  key(Key::Tab, {.alt = true});
  EXPECT_EQ(form->activeControl(), form->cancel) << "Tab with Ctrl or Alt does nothing";
}

TEST_F(FocusTest, ArrowsMoveAmongSiblingsInTabOrderWhetherOrNotTabStops) {
  // Arrows walk through the panels too, so Right from Cancel, the last sibling, wraps to first,
  // where Tab would have gone to Ok.
  key(Key::Down);
  EXPECT_EQ(form->activeControl(), form->cancel);
  key(Key::Right);
  EXPECT_EQ(form->activeControl(), form->first) << "wraps around onto the panels";
  key(Key::Up);
  EXPECT_EQ(form->activeControl(), form->cancel);
  key(Key::Left, {.alt = true});
  EXPECT_EQ(form->activeControl(), form->cancel) << "Alt+arrow does nothing";
}

TEST_F(FocusTest, EnterWithoutModifiersAndSpaceClickTheFocusedButtonOnly) {
  key(Key::Enter);
  key(Key::Space);
  key(Key::Enter, {.shift = true});
  key(Key::Escape);
  // Enter and Space count one click each; Shift+Enter and Escape add none.
  EXPECT_EQ(form->okClicks, 2);
  EXPECT_EQ(form->cancelClicks, 0);
  key(Key::Down);  // onto Cancel
  key(Key::Down);  // onto a panel: Enter now has no button to click
  key(Key::Enter);
  EXPECT_EQ(form->okClicks, 2);
  EXPECT_EQ(form->cancelClicks, 0);
}

TEST_F(FocusTest, APressReleasedOutsideClicksNothingButKeepsTheFocus) {
  app.post(*form, MouseDown{platform::MouseButton::Left, {20, 50}, 1});  // on Cancel
  // The focus moves on the press, but a click needs the release to land on the same button as
  // well.
  app.post(*form, MouseUp{platform::MouseButton::Left, {150, 90}});
  app.processMessages();
  EXPECT_EQ(form->cancelClicks, 0);
  EXPECT_EQ(form->activeControl(), form->cancel);
  app.post(*form, MouseDown{platform::MouseButton::Left, {20, 50}, 1});
  app.post(*form, MouseUp{platform::MouseButton::Left, {21, 51}});
  app.processMessages();
  EXPECT_EQ(form->cancelClicks, 1);
}

TEST_F(FocusTest, RaisingPanelsLeavesTheTabOrderAlone) {
  // A copy, so the comparison below is with the order as it was before the panels were raised.
  const auto before = form->tabOrderList();
  form->first->BringToFront();
  form->ok->BringToFront();
  EXPECT_EQ(form->tabOrderList(), before);
  // The stacking order did change: the control raised last is at the end of the list.
  EXPECT_EQ(form->windowedChildren().back(), form->ok);
}
