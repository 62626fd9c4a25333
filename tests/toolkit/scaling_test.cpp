/*
 * Checks how a form's layout and fonts are scaled from the designed 96 pixels per inch and text
 * height of 13. Most tests create a form at the designed values and then call scaleAtLoad with a
 * larger text height. The text ratio scales the bounds and the controls' own fonts, while the
 * window font follows the density alone.
 */
#include <gtest/gtest.h>

#include "tests/toolkit/test_form.h"
#include "toolkit/label.h"
#include "toolkit/radio_button.h"

using namespace toolkit;

namespace {

class LabelledForm : public TestForm {
 public:
  using TestForm::TestForm;
  void build() override {
    TestForm::build();
    label = &add<TLabel>("Caption");
    // The size of 0 × 0 is no fault in the layout: the label sizes itself to its caption.
    label->setBounds(3, 70, 0, 0);
    // A font of its own takes part in the text scaling, unlike the window font.
    label->setFont({.height = -24});
    label->setCaption("Hello");
  }
  TLabel* label = nullptr;
};

}  // namespace

TEST(ScalingAtLoad, NothingChangesAtTheDesignedDensityAndTextHeight) {
  LabelledForm* form = nullptr;
  TApplication app("Test", nullptr);
  app.CreateForm(form);
  EXPECT_EQ(form->clientWidth(), 200);
  EXPECT_EQ(form->ok->bounds(), (Rect{8, 8, 75, 25}));
  EXPECT_EQ(form->font().height, -11);
}

TEST(ScalingAtLoad, AnotherTextHeightScalesEveryControlAndOwnFontButNoPicture) {
  LabelledForm* form = nullptr;
  TApplication app("Test", nullptr);
  app.CreateForm(form);
  const Rect labelBefore = form->label->bounds();
  form->scaleAtLoad(96, 26);  // twice the designed 13
  EXPECT_EQ(form->clientWidth(), 400);
  EXPECT_EQ(form->clientHeight(), 200);
  EXPECT_EQ(form->screenPosition(), (Point{10, 20})) << "the window is not moved";
  EXPECT_EQ(form->ok->bounds(), (Rect{16, 16, 150, 50}));
  EXPECT_EQ(form->first->bounds(), (Rect{200, 20, 100, 80}));
  EXPECT_EQ(form->label->font().height, -48);
  EXPECT_EQ(form->label->left(), 6);
  EXPECT_GT(form->label->width(), labelBefore.width) << "the label sizes itself to its bigger text";
  EXPECT_EQ(form->font().height, -11) << "the window font is not scaled by the text ratio";
}

// A size is not scaled by itself but is the distance between two rounded edges, so controls that
// share an edge still share it. Ok's bottom 33 becomes round(38.08) = 38, and less the top 9 that
// gives the height 29.
TEST(ScalingAtLoad, EdgesAreScaledAndRoundedSoNeighboursStayNeighbours) {
  TestForm* form = nullptr;
  TApplication app("Test", nullptr);
  app.CreateForm(form);
  form->scaleAtLoad(96, 15);  // 15 / 13
  // Ok: 8, 8, 75 × 25 → left round(9.23) = 9, right round(95.77) = 96.
  EXPECT_EQ(form->ok->bounds(), (Rect{9, 9, 87, 29}));
  // Cancel: top 40 → round(46.15) = 46, bottom 65 → round(75) = 75.
  EXPECT_EQ(form->cancel->bounds().top, 46);
  EXPECT_EQ(form->cancel->bounds().height, 29);
}

TEST(ScalingAtLoad, AHigherDensityEnlargesTheWindowFontFirst) {
  TestForm* form = nullptr;
  TApplication app("Test", nullptr);
  // Has to come before CreateForm, which scales the form as it creates it. Twice 96 turns the font
  // height −11 into −22.
  app.setScreenPixelsPerInch(192);
  app.CreateForm(form);
  EXPECT_EQ(form->font().height, -22);
  EXPECT_GT(form->clientWidth(), 200)
      << "the measured text height of the bigger font scales the layout";
}

namespace {

class RadioForm : public TestForm {
 public:
  using TestForm::TestForm;
  void build() override {
    TestForm::build();
    radio = &add<TRadioButton>("Radio");
    radio->setBounds(0, 70, 120, 17);
    radio->setCaption("Topic");
  }
  TRadioButton* radio = nullptr;
};

// The ring's rightmost dark pixel on the circle's middle row, left of `captionLeft`.
int ringRightEdge(TForm& form, const TRadioButton& radio, int captionLeft) {
  const int y = radio.top() + radio.height() / 2;
  // Stays −1 when the row has no pixel of the ring's colour.
  int edge = -1;
  // The last match wins, which passes over the ring's left side; stopping at the caption keeps its
  // pixels out.
  for (int x = 0; x < captionLeft; ++x)
    if (form.surface().pixel(radio.left() + x, y) == colorToRGB(clBtnDkShadow)) edge = x;
  return edge;
}

}  // namespace

TEST(ScalingAtLoad, TheRadioCircleGrowsWithItsWindow) {
  for (const int measured : {13, 26}) {
    SCOPED_TRACE(measured);
    RadioForm* form = nullptr;
    TApplication app("Test", nullptr);
    app.CreateForm(form);
    form->scaleAtLoad(96, measured);
    form->Show();
    form->paintInvalid();
    // The circle is 13 wide as designed and 26 at twice the text height; counted from 0, its last
    // column is 12 or 25.
    const int circle = 13 * measured / 13;
    EXPECT_EQ(ringRightEdge(*form, *form->radio, circle + 3), circle - 1);
  }
}
