#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "main_window/topic_catalogue.h"
#include "test_point_window/test_point_catalogue.h"
#include "tests/support/window_test.h"

using platform::AccessibleControl;
using platform::AccessibleRole;

namespace {

class ScreenReaderTest : public WindowTest {
 protected:
  const std::vector<AccessibleControl>& described(const toolkit::TForm& form) {
    return display().window(form.windowId())->controls;
  }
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
  static std::vector<std::string> topicsOfPage(int page) {
    std::vector<std::string> names;
    for (const TTopicEntry& t : kTopics)
      if (t.page == page) names.emplace_back(t.caption);
    return names;
  }
};

}  // namespace

TEST_F(ScreenReaderTest, TheMainWindowTellsItsButtonsAndTheTopicsOfThePageShownOnly) {
  EXPECT_EQ(namesOf(withRole(*Form1, AccessibleRole::Button)),
            (std::vector<std::string>{"BB5 TP", "ABOUT"}));
  const auto topics = withRole(*Form1, AccessibleRole::RadioButton);
  EXPECT_EQ(namesOf(topics), topicsOfPage(1));
  ASSERT_FALSE(topics.empty());
  EXPECT_TRUE(std::all_of(topics.begin(), topics.end(), [&](const auto& t) {
    return t.group == topics[0].group;
  })) << "a page's topics are one group";
  const auto& first = Form1->RadioButton(1);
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
    EXPECT_EQ(topic.checked, topic.name == "6630 Camera");
    EXPECT_EQ(topic.focused, topic.name == "6630 Camera");
  }
}

TEST_F(ScreenReaderTest, TheDisplayIsToldOnlyWhenWhatIsSeenChanges) {
  const int before = display().window(Form1->windowId())->describeCount;
  EXPECT_GE(before, 1);
  Form1->invalidateClientRect({0, 0, 50, 50});
  pump();
  EXPECT_EQ(display().window(Form1->windowId())->describeCount, before);
  key(*Form1, platform::Key::Tab);
  EXPECT_EQ(display().window(Form1->windowId())->describeCount, before + 1);
}

TEST_F(ScreenReaderTest, TheTestPointPhotographIsNamedByItsModelAndFocusLeavesTheMainWindow) {
  const TTestPointEntry& entry = kTestPoints[3];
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
