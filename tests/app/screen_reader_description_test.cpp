/*
 * Checks what the windows tell the display for screen readers: each control's role, name,
 * rectangle, id and state. The memory display keeps the latest list for each window, and the
 * fixture's helpers pick controls from it by role or name. The tests click or press keys, then
 * read the list again and compare it with the catalogues and settings the windows are filled from.
 * Checks on modal windows are handed to whileModal before the click that opens the window.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "about_window/form2.h"
#include "main_window/topic_catalogue.h"
#include "settings/settings.h"
#include "test_point_window/test_point_catalogue.h"
#include "tests/support/window_test.h"

using platform::AccessibleControl;
using platform::AccessibleRole;

namespace {

class ScreenReaderTest : public WindowTest {
 protected:
  // Refers to the list held by the display, not to a copy, so it must not be kept across a click
  // that changes the window. withRole and namesOf return copies that may be kept.
  const std::vector<AccessibleControl>& described(const toolkit::TForm& form) {
    return display().window(form.windowId())->controls;
  }
  // Keeps the order of the description, which the tests compare as well.
  std::vector<AccessibleControl> withRole(const toolkit::TForm& form, AccessibleRole role) {
    std::vector<AccessibleControl> out;
    for (const AccessibleControl& c : described(form))
      if (c.role == role) out.push_back(c);
    return out;
  }
  static std::vector<std::string> namesOf(const std::vector<AccessibleControl>& controls) {
    std::vector<std::string> names;
    for (const AccessibleControl& c : controls) names.push_back(c.name);
    return names;
  }
  // Returns the first match. It throws when there is none, as there is nothing to refer to, and a
  // test uses this to show that a control is absent.
  const AccessibleControl& named(const toolkit::TForm& form, const std::string& name) {
    const auto& all = described(form);
    const auto it =
        std::find_if(all.begin(), all.end(), [&](const auto& c) { return c.name == name; });
    if (it == all.end()) throw std::runtime_error("nothing named " + name);
    return *it;
  }
  // What a reader's "click" does: a click at the centre of the described rectangle.
  void clickDescribed(toolkit::TForm& form, const std::string& name) {
    // The rectangle is copied before the click can change the list. For {176, 8, 449, 449} the
    // click lands at 400, 232.
    const platform::Rect r = named(form, name).rect;
    click(form, {r.left + r.width / 2, r.top + r.height / 2});
  }
  // The captions come in catalogue order, so comparing with them also checks the order in which
  // topics are read.
  static std::vector<std::string> topicsOfPage(int page) {
    std::vector<std::string> names;
    for (const TTopicEntry& t : kTopics)
      if (t.page == page) names.emplace_back(t.caption);
    return names;
  }
};

}  // namespace

TEST_F(ScreenReaderTest, TheMainWindowTellsItsButtonsAndTheTopicsOfThePageShownOnly) {
  // The whole list is compared, so a "Previous page" on the first page would fail here.
  EXPECT_EQ(namesOf(withRole(*Form1, AccessibleRole::Button)),
            (std::vector<std::string>{"BB5 TP", "Next page", "ABOUT"}));
  const auto topics = withRole(*Form1, AccessibleRole::RadioButton);
  EXPECT_EQ(namesOf(topics), topicsOfPage(1));
  ASSERT_FALSE(topics.empty());
  EXPECT_TRUE(std::all_of(topics.begin(), topics.end(), [&](const auto& t) {
    return t.group == topics[0].group;
  })) << "a page's topics are one group";
  const auto& first = Form1->RadioButton(1);
  // Rectangles are described in the form's coordinates, so the control's place within its own
  // parent would not do.
  EXPECT_EQ(topics[0].rect, (platform::Rect{first.originInForm().x, first.originInForm().y,
                                            first.width(), first.height()}));
  EXPECT_TRUE(withRole(*Form1, AccessibleRole::Picture).empty())
      << "the cover's pictures have no name";

  click(*Form1->Panah1);
  EXPECT_EQ(namesOf(withRole(*Form1, AccessibleRole::RadioButton)), topicsOfPage(2));
}

TEST_F(ScreenReaderTest, ADiagramIsNamedByItsTopicAndTheMarkAndFocusFollowTheClick) {
  click(Form1->RadioButton(18));
  const auto pictures = withRole(*Form1, AccessibleRole::Picture);
  ASSERT_EQ(pictures.size(), 1u);
  EXPECT_EQ(pictures[0].name, "6630 Camera");
  EXPECT_EQ(pictures[0].rect, (platform::Rect{176, 8, 449, 449}));
  for (const AccessibleControl& topic : withRole(*Form1, AccessibleRole::RadioButton)) {
    SCOPED_TRACE(topic.name);
    // Checked for every topic on the page: the clicked one must be marked and all the others must
    // not be.
    EXPECT_EQ(topic.checked, topic.name == "6630 Camera");
    EXPECT_EQ(topic.focused, topic.name == "6630 Camera");
  }
}

TEST_F(ScreenReaderTest, TheDisplayIsToldOnlyWhenWhatIsSeenChanges) {
  const int before = display().window(Form1->windowId())->describeCount;
  EXPECT_GE(before, 1);
  // Causes a repaint that changes nothing a reader could tell, and pump() lets it finish before
  // the count is read.
  Form1->invalidateClientRect({0, 0, 50, 50});
  pump();
  EXPECT_EQ(display().window(Form1->windowId())->describeCount, before);
  // Tab moves the focus, which is part of the description, and must lead to exactly one new one.
  key(*Form1, platform::Key::Tab);
  EXPECT_EQ(display().window(Form1->windowId())->describeCount, before + 1);
}

TEST_F(ScreenReaderTest, TheTestPointPhotographIsNamedByItsModelAndFocusLeavesTheMainWindow) {
  const TTestPointEntry& entry = kTestPoints[3];
  // Two steps: the first clicks a model's button, the second reads the description that this click
  // led to and then closes the window.
  whileModal({[&] {
                auto focused = [](const std::vector<AccessibleControl>& list) {
                  return std::count_if(list.begin(), list.end(),
                                       [](const auto& c) { return c.focused; });
                };
                EXPECT_EQ(focused(described(*Form1)), 0) << "the main window is not in use";
                click(Form3->ModelButton(entry.button));
              },
              [&] {
                const auto pictures = withRole(*Form3, AccessibleRole::Picture);
                ASSERT_EQ(pictures.size(), 1u);
                EXPECT_EQ(pictures[0].name, entry.caption);
                EXPECT_EQ(namesOf(withRole(*Form3, AccessibleRole::Button)).size(), 15u);
                click(*Form3->Button1);
              }});
  click(*Form1->Button1);
}

TEST_F(ScreenReaderTest, ThePageArrowsAreButtonsThatTurnThePage) {
  clickDescribed(*Form1, "Next page");
  EXPECT_EQ(namesOf(withRole(*Form1, AccessibleRole::RadioButton)), topicsOfPage(2));
  clickDescribed(*Form1, "Next page");
  EXPECT_EQ(namesOf(withRole(*Form1, AccessibleRole::RadioButton)), topicsOfPage(3));
  EXPECT_THROW(named(*Form1, "Next page"), std::runtime_error) << "the last page has no next";
  clickDescribed(*Form1, "Previous page");
  EXPECT_EQ(namesOf(withRole(*Form1, AccessibleRole::RadioButton)), topicsOfPage(2));
  const AccessibleControl& arrow = named(*Form1, "Previous page");
  // It has the role of a button and can be clicked through its rectangle, yet it must not be
  // offered as a place for the focus.
  EXPECT_FALSE(arrow.focusable) << "the keyboard cannot reach an arrow";
  EXPECT_FALSE(arrow.tabStop);
}

TEST_F(ScreenReaderTest, EachControlKeepsItsIdWhileFramesAreRaised) {
  std::vector<std::uint32_t> before;
  for (const AccessibleControl& c : described(*Form1)) before.push_back(c.id);
  // A sorted copy, because std::unique finds only equal neighbours. before keeps its order for the
  // last comparison.
  std::vector<std::uint32_t> distinct = before;
  std::sort(distinct.begin(), distinct.end());
  EXPECT_EQ(std::unique(distinct.begin(), distinct.end()), distinct.end()) << "no id given twice";
  // Zero must not be given to a control as its id.
  EXPECT_EQ(std::count(before.begin(), before.end(), 0u), 0);
  // Turns to the second page and takes the id of its first topic, which must not be one already
  // used on the first page.
  const std::uint32_t firstTopicOfPage2 = [&] {
    click(*Form1->Panah1);
    return withRole(*Form1, AccessibleRole::RadioButton).front().id;
  }();
  EXPECT_EQ(std::count(before.begin(), before.end(), firstTopicOfPage2), 0);
  // Goes back to the first page, where the same controls must have the same ids in the same order.
  click(*Form1->Panah3);
  std::vector<std::uint32_t> after;
  for (const AccessibleControl& c : described(*Form1)) after.push_back(c.id);
  EXPECT_EQ(after, before);
}

TEST_F(ScreenReaderTest, TheKeyboardsStopsAndWhatIsEnabledWhileAModalWindowIsUp) {
  // Marks a topic first, so that the comparison of tabStop with checked below meets both a marked
  // topic and unmarked ones.
  click(Form1->RadioButton(5));
  for (const AccessibleControl& c : described(*Form1)) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(c.enabled);
    if (c.role == AccessibleRole::RadioButton) {
      EXPECT_TRUE(c.focusable) << "the arrows of the group reach every topic";
      EXPECT_EQ(c.tabStop, c.checked) << "Tab reaches the marked topic only";
    }
  }
  EXPECT_TRUE(named(*Form1, "BB5 TP").tabStop);
  // While the test point window is up, every control of the main window must be described as
  // disabled and out of Tab's reach, though the window is still on the screen.
  whileModal({[&] {
    for (const AccessibleControl& c : described(*Form1)) {
      SCOPED_TRACE(c.name);
      EXPECT_FALSE(c.enabled);
      EXPECT_FALSE(c.tabStop);
    }
    EXPECT_TRUE(named(*Form3, "EXIT").enabled);
    clickDescribed(*Form3, "EXIT");
  }});
  // Opens the modal window; the step above closes it again, so the next line sees the main window
  // after its return.
  clickDescribed(*Form1, "BB5 TP");
  EXPECT_TRUE(named(*Form1, "BB5 TP").enabled) << "enabled again once the modal window closed";
}

TEST_F(ScreenReaderTest, TheAboutWindowIsReadColumnByColumnAndItsPhotographCloses) {
  // The expected reading order. Credits and addresses are taken from the settings, so a change
  // there needs no change here, but moving a control in the window does.
  std::vector<std::string> expected{std::string(settings::ForumAddress), "Close",
                                    "Big Thank's To :"};
  for (std::string_view name : settings::CreditNames) expected.emplace_back(name);
  for (std::string_view text :
       {std::string_view("Special Thank's To :"), settings::CreditTeam, settings::TeamAddress,
        std::string_view("Halvorsk - Brenmoor Indonesia")})
    expected.emplace_back(text);
  whileModal({[&] {
    EXPECT_EQ(namesOf(described(*Form2)), expected);
    // The photograph is described as a button because clicking it closes the window.
    EXPECT_EQ(named(*Form2, "Close").role, AccessibleRole::Button);
    clickDescribed(*Form2, "Close");
  }});
  clickDescribed(*Form1, "ABOUT");
  EXPECT_FALSE(Form2->visible());
}
