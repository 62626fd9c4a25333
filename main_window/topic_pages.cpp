// The three topic pages: each a frame in the page area with its arrows and its topics.
#include <string>

#include "main_window/form1.h"
#include "pictures/embedded_pictures.h"

namespace {

constexpr platform::Rect kPageArea{8, 8, 161, 393};
constexpr platform::Rect kForwardArrow{96, 368, 17, 17};
constexpr platform::Rect kBackArrow{48, 368, 17, 17};

pictures::TImage& addArrow(toolkit::TPanel& page, const char* name, const platform::Rect& r,
                           void (TForm1::*handler)(toolkit::TControl*)) {
  auto& arrow = pictures::addImage(page, "Form1", name, r, true);
  // The accessible name follows from the position: left 96 reads as next, 48 as previous. An arrow
  // placed at another left edge would be announced as previous.
  arrow.setAccessibleName(r.left == kForwardArrow.left ? "Next page" : "Previous page");
  arrow.OnClick = [handler](toolkit::TControl* sender) { (Form1->*handler)(sender); };
  return arrow;
}

}  // namespace

// Creates the page, stores its arrows in the form's fields and fills in its topics. Any number
// other than 1 or 2 gets the last page's single back arrow.
toolkit::TPanel& TForm1::buildTopicPage(const char* name, int page) {
  auto& panel = add<toolkit::TPanel>(name);
  panel.setBounds(kPageArea.left, kPageArea.top, kPageArea.width, kPageArea.height);
  // The arrows come first on each page, then the topics in row order.
  switch (page) {
    case 1:
      Panah1 = &addArrow(panel, "Panah1", kForwardArrow, &TForm1::Panah1Click);
      break;
    case 2:
      Panah2 = &addArrow(panel, "Panah2", kForwardArrow, &TForm1::Panah2Click);
      Panah3 = &addArrow(panel, "Panah3", kBackArrow, &TForm1::Panah3Click);
      break;
    default:
      Image61 = &addArrow(panel, "Image61", kBackArrow, &TForm1::Image61Click);
      break;
  }
  buildTopics(panel, page);
  return panel;
}

// Picks this page's entries out of the whole catalogue. Row 22 starts at 8 + 16 × 21 = 344 and
// ends at 361, just above the arrows at 368.
void TForm1::buildTopics(toolkit::TPanel& page, int pageNumber) {
  for (const TTopicEntry& topic : kTopics) {
    if (topic.page != pageNumber) continue;
    auto& button = page.add<toolkit::TRadioButton>("RadioButton" + std::to_string(topic.number));
    button.setBounds(topic.left(), topic.top(), topic.width, topic.height());
    button.setCaption(std::string(topic.caption));
    button.setTabOrder(topic.tabOrder());
    // Capturing by reference is sound because the entry lives in the global kTopics, not in the
    // loop.
    button.OnClick = [&topic](toolkit::TControl*) { Form1->RadioButtonClick(topic); };
    radioButtons_[topic.number - 1] = &button;
  }
}

// RadioButton<N>Click: shows topic N's diagram.
void TForm1::RadioButtonClick(const TTopicEntry& topic) {
  // Raising the frame covers both the cover and the diagram shown before, so nothing has to be
  // hidden.
  Form1->Panel(topic.number).BringToFront();
}

void TForm1::Panah1Click(toolkit::TControl*) {
  // The page area ends at x = 169 and the diagram area starts at 176, so both raised panels stay
  // visible. Raising the cover puts the previous topic's diagram out of sight until a topic is
  // chosen again.
  Form1->TopicPage2->BringToFront();
  Form1->Cover1->BringToFront();
}

void TForm1::Panah2Click(toolkit::TControl*) {
  Form1->TopicPage3->BringToFront();
  Form1->Cover1->BringToFront();
}

void TForm1::Panah3Click(toolkit::TControl*) {
  Form1->TopicPage1->BringToFront();
  Form1->Cover1->BringToFront();
}

void TForm1::Image61Click(toolkit::TControl*) {
  Form1->TopicPage2->BringToFront();
  Form1->Cover1->BringToFront();
}
