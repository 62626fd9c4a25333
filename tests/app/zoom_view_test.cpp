/*
 * Drives the modal picture viewer with simulated mouse, wheel and key input, and checks its
 * geometry, pixels, focus and accessible names. A test picks a topic in Form1, queues steps with
 * whileModal and then makes the gesture that opens the viewer. The steps run while the viewer is
 * up, so they have to be queued before the gesture, and one of them has to close the viewer.
 * Checks placed after the gesture see the main window once the viewer is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "pictures/zoom_form.h"
#include "tests/support/window_test.h"

using pictures::TZoomForm;
using platform::Key;
using platform::Point;
using platform::Rect;

namespace {

// The pixels of a form's surface, to compare before and after.
std::vector<platform::Color> pixelsOf(const toolkit::TForm& form) {
  // Copied row by row through row(y), so the result holds no gap between rows: the pixel at (x, y)
  // is element y * width + x.
  const platform::SurfaceView s = form.surface();
  std::vector<platform::Color> out;
  for (int y = 0; y < s.height; ++y) out.insert(out.end(), s.row(y), s.row(y) + s.width);
  return out;
}

// Equal but for the rounding of one level a channel.
bool sameColour(platform::Color a, platform::Color b) {
  // Shifts 0, 8 and 16 cover the three colour channels; the top byte is not compared. Levels 100
  // and 101 count as equal, 100 and 102 do not.
  for (int shift = 0; shift <= 16; shift += 8)
    if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 1)
      return false;
  return true;
}

class ZoomViewTest : public WindowTest {
 protected:
  // Null when the active form is not a zoom view. It is looked up on each call, so no step holds a
  // pointer to a view that has closed.
  TZoomForm* zoom() { return dynamic_cast<TZoomForm*>(app().activeForm()); }

  void doubleClick(toolkit::TForm& form, Point p) {
    // A full single click goes first, then a press with click count 2, the order in which a real
    // double click arrives.
    click(form, p);
    press(form, p, 2);
    release(form, p);
  }

  // Runs `steps` in the zoom view that `open` opens; fails unless every step ran.
  void inZoomView(const std::function<void()>& open, std::vector<std::function<void()>> steps) {
    std::size_t ran = 0;
    // Each step is replaced by a wrapper that holds a copy of the original. The count goes up
    // before the original runs, so a step that stops at a failed ASSERT still counts as run. The
    // wrappers refer to the local `ran`, which is valid because open() returns before this method
    // does.
    for (auto& step : steps)
      step = [inner = step, &ran] {
        ++ran;
        inner();
      };
    // Taken before the move, after which the size of `steps` can no longer be relied on.
    const std::size_t count = steps.size();
    whileModal(std::move(steps));
    open();
    EXPECT_EQ(ran, count) << "the zoom view did not open, or closed before its steps ran";
  }

  // Shows topic `n`'s diagram.
  void chooseTopic(int n) {
    // Topics count from 1 and kTopics from 0. The page comes to the front first so that its radio
    // button can be clicked.
    Form1->TopicPage(kTopics[n - 1].page).BringToFront();
    click(Form1->RadioButton(n));
  }
};

TEST_F(ZoomViewTest, DoubleClickOpensTheDiagramFittedOverItsOwnerAndEscapeGivesTheFocusBack) {
  // Set before the view opens, because its size comes from them: 1024 − 4 − 4 = 1016 wide and 740
  // − 24 − 4 = 712 high.
  display().setWorkArea({0, 0, 1024, 740});
  display().setFrameInsets({4, 24, 4, 4});
  chooseTopic(5);
  // Focus and pixels are noted after the topic is chosen, so that a later difference can only come
  // from the zoom view or from input that reached its owner.
  toolkit::TWinControl* focused = Form1->activeControl();
  const std::vector<platform::Color> before = pixelsOf(*Form1);
  bool opened = false;
  whileModal({[&] {
                opened = true;
                ASSERT_NE(zoom(), nullptr);
                EXPECT_EQ(zoom()->caption(), kTopics[4].caption);
                const auto* w = display().window(zoom()->windowId());
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->role, platform::WindowRole::Viewer);
                EXPECT_EQ(w->modalFor, Form1->windowId());
                EXPECT_EQ(w->rect, (Rect{0, 0, 1016, 712})) << "the work area, less the frame";
                // 449 × 449 fitted in 1016 × 712: 712 high, centred across.
                EXPECT_TRUE(zoom()->Picture->view().fitted());
                // The left edge is (1016 − 712) / 2 = 152, so column 10, read below, lies in the
                // margin.
                EXPECT_EQ(zoom()->Picture->view().pictureRect(), (Rect{152, 0, 712, 712}));
                EXPECT_EQ(w->screen.pixel(10, 700), 0x202020u) << "the margin beside it";
              },
              [&] {
                // The owner takes no input meanwhile.
                click(*Form1, centreOf(Form1->RadioButton(6)));
                // Had the click or the Tab reached Form1, the topic or the focus would have
                // changed, and the comparisons at the end of the test would fail.
                key(*Form1, Key::Tab);
              },
              [&] { key(*zoom(), Key::Escape); }});
  doubleClick(*Form1, centreOf(Form1->Image(5)));
  EXPECT_TRUE(opened);
  EXPECT_EQ(app().activeForm(), Form1);
  EXPECT_EQ(Form1->activeControl(), focused);
  EXPECT_TRUE(display().shownWindowsCaptioned(std::string(kTopics[4].caption)).empty());
  EXPECT_EQ(pixelsOf(*Form1), before) << "the main window is as it was";
}

TEST_F(ZoomViewTest, PlusOpensTheShownPictureOnlyAndNamesItByTheModel) {
  std::vector<std::string> opened;
  const auto noteAndClose = [&] {
    // Within a lambda, ASSERT leaves only the lambda; the size check on `opened` further down then
    // stops the test.
    ASSERT_NE(zoom(), nullptr);
    opened.push_back(zoom()->caption());
    zoom()->Close();
  };
  key(*Form1, Key::Plus);  // the cover is up: nothing to zoom
  EXPECT_EQ(app().activeForm(), Form1);
  chooseTopic(40);
  // One queue serves both gestures below: the first step answers the topic's view, the others run
  // from Form3, with the photograph's view nested inside it.
  whileModal({noteAndClose,
              // In the test-point window: nothing while the blank frame is up, then the
              // photograph of the model chosen.
              [&] { key(*Form3, Key::Plus); }, [&] { click(Form3->ModelButton(5)); },
              [&] { key(*Form3, Key::Plus); }, noteAndClose, [&] { Form3->Close(); }});
  key(*Form1, Key::Plus);
  click(*Form1->Button1);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], kTopics[39].caption);
  // The result is dereferenced directly, so kTestPoints has to hold an entry for button 5.
  const TTestPointEntry& model = *std::find_if(kTestPoints.begin(), kTestPoints.end(),
                                               [](const auto& e) { return e.button == 5; });
  EXPECT_EQ(opened[1], model.caption);
}

TEST_F(ZoomViewTest, WheelZoomsAboutThePointerDragPansAndDoubleClickToggles) {
  chooseTopic(1);
  inZoomView(
      [&] { doubleClick(*Form1, centreOf(Form1->Image(1))); },
      {[&] {
         // A reference that follows the live view, whereas `fitted` is a copy of the scale at the
         // start.
         const toolkit::ZoomView& v = zoom()->Picture->view();
         const double fitted = v.scale();
         const Point at{600, 300};
         // The picture coordinate under the centre of the pointer's pixel. Zooming about the
         // pointer must leave it unchanged but for floating-point error.
         const double pictureX = (at.x + 0.5 - v.originX()) / v.scale();
         send(*zoom(), platform::MouseWheel{at, 240, false, {}});
         EXPECT_DOUBLE_EQ(v.scale(), fitted * 1.25 * 1.25);
         EXPECT_NEAR((at.x + 0.5 - v.originX()) / v.scale(), pictureX, 1e-9);

         const std::vector<platform::Color> zoomed = pixelsOf(*zoom());
         // The drag moves by (−30, −10), so the picture goes 30 pixels left and 10 up.
         press(*zoom(), {500, 400});
         send(*zoom(), platform::MouseMove{{470, 390}});
         release(*zoom(), {470, 390});
         // What was at (530, 410) is now at (500, 400).
         const int width = zoom()->clientWidth();
         EXPECT_TRUE(sameColour(pixelsOf(*zoom())[400 * width + 500], zoomed[410 * width + 530]));

         press(*zoom(), at);
         release(*zoom(), at);
         // The presses are written out instead of calling doubleClick, so that the view can be
         // checked after the second press and before its release.
         press(*zoom(), at, 2);
         EXPECT_TRUE(v.fitted()) << "a double click on a zoomed picture fits it";
         release(*zoom(), at);
         press(*zoom(), at);
         release(*zoom(), at);
         press(*zoom(), at, 2);
         EXPECT_DOUBLE_EQ(v.scale(), fitted * 3);
         release(*zoom(), at);
       },
       [&] {
         const toolkit::ZoomView& v = zoom()->Picture->view();
         // The previous step left the view at three times the fitted scale, so this key has
         // something to undo.
         key(*zoom(), Key::Zero);
         EXPECT_TRUE(v.fitted());
         key(*zoom(), Key::Plus);
         key(*zoom(), Key::Right);
         // A copy made while zoomed in; after Minus, v.originX() is the origin of the fitted
         // picture.
         const double x = v.originX();
         key(*zoom(), Key::Minus);
         EXPECT_TRUE(v.fitted());
         EXPECT_LT(x, v.originX()) << "the right arrow moved the picture left";
         send(*zoom(), platform::CloseRequest{});
       }});
  EXPECT_EQ(app().activeForm(), Form1);
}

TEST_F(ZoomViewTest, ResizingRefitsThePictureAndKeepsTheCloseButtonInTheCorner) {
  chooseTopic(2);
  inZoomView([&] { doubleClick(*Form1, centreOf(Form1->Image(2))); },
             {[&] {
                display().resizeWindow(zoom()->windowId(), {640, 400});
                // Lets the form handle the resize before its layout is read. The 400-pixel square
                // is then centred at (640 − 400) / 2 = 120.
                pump();
                EXPECT_EQ(zoom()->Picture->view().pictureRect(), (Rect{120, 0, 400, 400}));
                EXPECT_EQ(zoom()->CloseButton->left() + zoom()->CloseButton->width() + 8, 640);
                EXPECT_EQ(zoom()->surface().width, 640);
              },
              [&] { click(*zoom()->CloseButton); }});
  EXPECT_EQ(app().activeForm(), Form1);
}

TEST_F(ZoomViewTest, AScreenReaderIsToldThePictureByNameAndTheCloseButton) {
  chooseTopic(3);
  inZoomView([&] { doubleClick(*Form1, centreOf(Form1->Image(3))); }, {[&] {
               const auto& seen = zoom()->describedControls();
               // Role and name have to match on the same control; a match spread over two controls
               // does not count.
               const auto has = [&](platform::AccessibleRole role, const std::string& name) {
                 return std::any_of(seen.begin(), seen.end(), [&](const auto& c) {
                   return c.role == role && c.name == name;
                 });
               };
               EXPECT_TRUE(has(platform::AccessibleRole::Picture, std::string(kTopics[2].caption)));
               EXPECT_TRUE(has(platform::AccessibleRole::Button, "Close"));
               key(*zoom(), Key::Escape);
             }});
}

}  // namespace
