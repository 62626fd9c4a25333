/*
 * Checks how topics, pages and diagrams work together in the main window. The pages share one
 * rectangle and the diagram panels share another with the cover, so what the user sees is the
 * member of each stack that comes last among the window's children. Marking a topic raises its
 * panel, and turning a page raises the cover again. The decode counter shows that a diagram is
 * decoded when first shown and kept afterwards.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/support/window_test.h"

using platform::Key;

namespace {

class TopicTest : public WindowTest {
 protected:
  // Turns the pages with their arrows until `page` is on top.
  void turnTo(int page) {
    // At most one of the loops clicks, depending on the direction. Two turns reach any page, so
    // the limit of four only stops the loop when an arrow fails to work; the assertion then
    // reports it.
    for (int turns = 0; turns < 4 && topPage() < page; ++turns) click(*forwardArrow());
    for (int turns = 0; turns < 4 && topPage() > page; ++turns) click(*backArrow());
    ASSERT_EQ(topPage(), page);
  }
  // The member of the stack at `area` that stands last among the window's children.
  static const toolkit::TWinControl* topOf(const platform::Rect& area) {
    const auto& list = Form1->windowedChildren();
    // Searching from the end finds the topmost member first. The rectangle must match exactly, and
    // null means that no child has it.
    for (auto it = list.rbegin(); it != list.rend(); ++it)
      if ((*it)->bounds() == area) return *it;
    return nullptr;
  }
  int topPage() const {
    const auto* top = topOf({8, 8, 161, 393});
    return top == Form1->TopicPage1 ? 1 : top == Form1->TopicPage2 ? 2 : 3;
  }
  // Meant for pages 1 and 2 only; turnTo asks for it only while a later page is wanted. In the
  // same way backArrow serves pages 2 and 3.
  const toolkit::TControl* forwardArrow() const {
    return topPage() == 1 ? Form1->Panah1 : Form1->Panah2;
  }
  const toolkit::TControl* backArrow() const {
    return topPage() == 2 ? Form1->Panah3 : Form1->Image61;
  }
  const toolkit::TWinControl* shownDiagram() const { return topOf({176, 8, 449, 449}); }
};

}  // namespace

// Rows are 16 pixels apart and start at 8, so row 3 has its top at 8 + 32 = 40 and tab order 2.
// The page is turned before the click because a button on a covered page cannot be reached with
// the mouse.
TEST_F(TopicTest, EveryTopicStandsOnItsPageAndShowsItsOwnDiagram) {
  for (const TTopicEntry& topic : kTopics) {
    SCOPED_TRACE(std::string(topic.caption));
    toolkit::TRadioButton& button = Form1->RadioButton(topic.number);
    EXPECT_EQ(button.caption(), topic.caption);
    EXPECT_EQ(button.parent(), &Form1->TopicPage(topic.page));
    EXPECT_EQ(button.bounds(), (platform::Rect{8, 8 + 16 * (topic.row - 1), topic.width, 17}));
    EXPECT_EQ(button.tabOrder(), topic.row - 1);
    turnTo(topic.page);
    click(button);
    EXPECT_TRUE(button.checked());
    EXPECT_EQ(shownDiagram(), &Form1->Panel(topic.number));
    EXPECT_EQ(Form1->Image(topic.number).parent(), &Form1->Panel(topic.number));
  }
  EXPECT_EQ(decodesSinceStart(), 60u) << "each diagram decoded once, when first shown";
}

// Raising panel 17 leaves panel 18 directly beneath it instead of returning it to its old place.
// The second decode belongs to 17; going back to 18 adds none.
TEST_F(TopicTest, ClickingATopicMarksItAloneOnItsPageAndShowsItsDiagram) {
  click(Form1->RadioButton(18));  // "6630 Camera"
  EXPECT_TRUE(Form1->RadioButton(18).checked());
  EXPECT_EQ(shownDiagram(), &Form1->Panel(18));
  EXPECT_TRUE(showsPicture(Form1->Image(18)));
  EXPECT_EQ(decodesSinceStart(), 1u);

  click(Form1->RadioButton(18));  // again: nothing changes
  EXPECT_EQ(decodesSinceStart(), 1u);

  click(Form1->RadioButton(17));  // "6630 Bluetooth"
  EXPECT_FALSE(Form1->RadioButton(18).checked());
  EXPECT_EQ(shownDiagram(), &Form1->Panel(17));
  const auto& list = Form1->windowedChildren();
  const auto at17 = std::find(list.begin(), list.end(), &Form1->Panel(17));
  ASSERT_NE(at17, list.begin());
  EXPECT_EQ(*(at17 - 1), &Form1->Panel(18)) << "just below the shown diagram";

  click(Form1->RadioButton(18));
  EXPECT_EQ(decodesSinceStart(), 2u) << "a diagram shown before is not decoded again";
  EXPECT_TRUE(showsPicture(Form1->Image(18)));
}

// Marks are kept per page, so three topics can be marked at once. A panel is raised when a mark
// changes, not on each click: topic 5 is still marked after the turns and must lose its mark to
// topic 6 before a click on it shows its diagram again.
TEST_F(TopicTest, MarksSurvivePageTurnsAndAMarkedTopicClickedAfterATurnLeavesTheCover) {
  click(Form1->RadioButton(5));
  turnTo(2);
  click(Form1->RadioButton(30));
  turnTo(3);
  click(Form1->RadioButton(50));
  EXPECT_TRUE(Form1->RadioButton(5).checked());
  EXPECT_TRUE(Form1->RadioButton(30).checked());
  EXPECT_TRUE(Form1->RadioButton(50).checked());

  turnTo(1);
  EXPECT_EQ(shownDiagram(), Form1->Cover1) << "a page turn puts the cover back";
  click(Form1->RadioButton(5));
  EXPECT_EQ(shownDiagram(), Form1->Cover1) << "the marked topic raises nothing";
  click(Form1->RadioButton(6));
  click(Form1->RadioButton(5));
  EXPECT_EQ(shownDiagram(), &Form1->Panel(5));
}

// A press moves the focus at once, but the mark waits for a release inside the button. Space then
// acts on the focused topic without the mouse.
TEST_F(TopicTest, APressReleasedOutsideMarksNothingButFocusesAndSpaceThenMarks) {
  toolkit::TRadioButton& camera = Form1->RadioButton(18);
  press(*Form1, centreOf(camera));
  release(*Form1, {400, 300});
  EXPECT_FALSE(camera.checked());
  EXPECT_EQ(Form1->activeControl(), &camera);
  EXPECT_EQ(shownDiagram(), Form1->Cover1);
  key(*Form1, Key::Space);
  EXPECT_TRUE(camera.checked());
  EXPECT_EQ(shownDiagram(), &Form1->Panel(18));
}

TEST_F(TopicTest, ArrowKeysWalkThePageInRowOrderWithWrapAroundAndMarkAsTheyGo) {
  click(Form1->RadioButton(1));
  key(*Form1, Key::Up);
  EXPECT_EQ(Form1->activeControl(), &Form1->RadioButton(22)) << "from row 1 up to row 22";
  EXPECT_TRUE(Form1->RadioButton(22).checked());
  EXPECT_EQ(shownDiagram(), &Form1->Panel(22));
  key(*Form1, Key::Down);
  EXPECT_EQ(Form1->activeControl(), &Form1->RadioButton(1));
  key(*Form1, Key::Enter);
  key(*Form1, Key::Escape);
  EXPECT_FALSE(Form3->showing()) << "Enter does nothing on a radio button";
}

// The marked topic joins the two buttons in the Tab cycle even though its page is covered, so
// three Tabs lead back to it.
TEST_F(TopicTest, TabReachesTheMarkedTopicOfACoveredPage) {
  click(Form1->RadioButton(3));
  turnTo(2);
  EXPECT_EQ(Form1->activeControl(), &Form1->RadioButton(3)) << "the focus does not follow a turn";
  key(*Form1, Key::Tab);
  EXPECT_EQ(Form1->activeControl(), Form1->Button2);
  key(*Form1, Key::Tab);
  key(*Form1, Key::Tab);
  EXPECT_EQ(Form1->activeControl(), &Form1->RadioButton(3));
  EXPECT_EQ(shownDiagram(), Form1->Cover1) << "reaching a marked topic raises nothing";
}

TEST_F(TopicTest, OnlyTheArrowsOfThePageOnTopAnswerOverTheirWholeRectangle) {
  const platform::Point page = Form1->TopicPage1->originInForm();
  click(*Form1, {page.x + 48 + 8, page.y + 368 + 8});  // where the back arrow of page 2 lies
  EXPECT_EQ(topPage(), 1);
  click(*Form1, {page.x + 96, page.y + 368});  // the forward arrow's white top-left corner
  EXPECT_EQ(topPage(), 2);
  click(*Form1, {page.x + 96 + 16, page.y + 368 + 16});  // its bottom row, below the picture
  EXPECT_EQ(topPage(), 3);
  press(*Form1, {page.x + 48 + 8, page.y + 368 + 8});
  release(*Form1, {page.x + 48 + 8, page.y + 368 + 30});
  EXPECT_EQ(topPage(), 3) << "released outside the arrow";
  // Row 19 starts at 8 + 16 * 18 = 296 and is 17 high, so y = 300 would hit topic 41 if the click
  // fell through to page 2.
  click(*Form1, {page.x + 8, page.y + 300});  // page 3 has no control there
  EXPECT_EQ(topPage(), 3);
  EXPECT_FALSE(Form1->RadioButton(41).checked()) << "covered page 2 has a topic there";
}

// The point is taken once, before the turn. Page 2 has its own forward arrow at the same place, so
// a second press that counted as a click would go straight on to page 3.
TEST_F(TopicTest, TheSecondPressOfADoubleClickOnAnArrowTurnsNoPage) {
  const platform::Point arrow = centreOf(*Form1->Panah1);
  click(*Form1, arrow);
  press(*Form1, arrow, 2);
  release(*Form1, arrow);
  EXPECT_EQ(topPage(), 2);
}
