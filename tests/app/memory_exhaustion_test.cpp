#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pictures/bitmap.h"
#include "pictures/image.h"
#include "pictures/jpeg_image.h"
#include "platform/application.h"
#include "platform/memory/memory_display.h"
#include "platform/message_box.h"
#include "tests/support/refused_allocations.h"
#include "tests/support/window_test.h"

namespace {

// Bigger than an error box's pixels, smaller than a diagram's (616,080 bytes) or a window's.
constexpr std::size_t kBigBlock = 512 * 1024;

class MemoryExhaustionTest : public WindowTest {};

// A plain window of 400 × 400 pixels: 640,000 bytes of surface.
class PlainForm : public platform::TForm {
 public:
  explicit PlainForm(platform::TApplication& app) : TForm(app, "PlainForm") {}
  void build() override { setDesignedBounds(0, 0, 400, 400); }
};

// A window on the in-memory display whose first paint runs out of memory.
struct PlainWindow {
  PlainWindow() {
    auto owned = std::make_unique<platform::MemoryDisplay>();
    display = owned.get();
    app = std::make_unique<platform::TApplication>("Repair", std::move(owned));
    app->messageBox = [this](const std::string& caption, const std::string& text) {
      boxes.push_back(caption + "|" + text);
    };
    app->CreateForm(form);
  }
  // Whether every pixel the display was given is the window's face.
  bool shownWhole() const {
    const platform::PixelSurface& shown = display->window(form->windowId())->pixels;
    if (shown.width() != 400 || shown.height() != 400) return false;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x)
        if (shown.pixel(x, y) != platform::colorToRGB(platform::clBtnFace)) return false;
    return true;
  }
  void event() {
    display->queue(form->windowId(), platform::Activated{});
    app->processMessages();
  }

  platform::MemoryDisplay* display = nullptr;
  std::unique_ptr<platform::TApplication> app;
  PlainForm* form = nullptr;
  std::vector<std::string> boxes;
};

}  // namespace

TEST_F(MemoryExhaustionTest, ADiagramWhosePixelsAreRefusedIsReportedOnceAndDrawsAsEmptyAfter) {
  showRealErrorBoxes();
  whileModal({[&] {
    ASSERT_NE(errorBox(), nullptr) << "the box is small enough to be made";
    ASSERT_EQ(errorBox()->lines(), std::vector<std::string>{"std::bad_alloc."});
    display().queue(errorBox()->windowId(), platform::KeyDown{platform::Key::Enter, {}});
  }});
  {
    RefusedAllocations refused(kBigBlock);
    click(Form1->RadioButton(18));
    EXPECT_GT(refused.refused(), 0);
  }
  ASSERT_EQ(errorBoxes, std::vector<std::string>{"Corvuline|std::bad_alloc."});
  EXPECT_EQ(app().activeForm(), Form1);
  const auto* jpeg =
      dynamic_cast<const pictures::TJPEGImage*>(Form1->Image(18).Picture().graphic());
  ASSERT_NE(jpeg, nullptr);
  ASSERT_TRUE(jpeg->decoded());
  EXPECT_TRUE(jpeg->decodedBitmap()->empty()) << "no size without pixels behind it";

  // The failed diagram is drawn (as nothing) on every paint from now on, with no new attempt.
  click(Form1->RadioButton(17));
  EXPECT_TRUE(showsPicture(Form1->Image(17)));
  click(Form1->RadioButton(18));
  Form1->invalidate();
  pump();
  EXPECT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(decodesSinceStart(), 2u);
  const platform::Point corner = Form1->Panel(18).originInForm();
  const platform::Rect diagram{corner.x, corner.y, Form1->Panel(18).width(),
                               Form1->Panel(18).height()};
  const platform::PixelSurface& shown = display().window(Form1->windowId())->pixels;
  for (int y = diagram.top; y < diagram.bottom(); y += 7)
    for (int x = diagram.left; x < diagram.right(); x += 7)
      ASSERT_EQ(shown.pixel(x, y), pixel(*Form1, x, y)) << "the screen has what was drawn";
}

TEST(MemoryExhaustion, AWindowWhoseSurfaceIsRefusedIsReportedOnceAndDrawnOnceMemoryIsBack) {
  PlainWindow w;
  {
    RefusedAllocations refused(kBigBlock);
    w.form->Show();
    w.app->processMessages();
    ASSERT_EQ(w.boxes, std::vector<std::string>{"Repair|std::bad_alloc."});
    const platform::PixelSurface& pixels = w.display->window(w.form->windowId())->pixels;
    EXPECT_TRUE(pixels.pixels().empty());
    EXPECT_EQ(pixels.width(), 0) << "no size without pixels behind it";

    w.event();  // tried again, refused again: not one more box
    EXPECT_EQ(w.boxes.size(), 1u);
    EXPECT_GE(refused.refused(), 2);
    w.app->processMessages();  // without an event, no new attempt
  }
  EXPECT_FALSE(w.shownWhole());
  w.event();
  EXPECT_TRUE(w.shownWhole());
  EXPECT_EQ(w.boxes.size(), 1u);
}

TEST(MemoryExhaustion, AnErrorBoxThatCannotBeDrawnOpensNoFurtherBoxAndStillTakesOk) {
  PlainWindow w;
  w.app->messageBox = [&w](const std::string& caption, const std::string& text) {
    w.boxes.push_back(caption + "|" + text);
    w.app->showErrorBox(caption, text);
  };
  int idleInBox = 0;
  w.app->onIdle = [&] {
    auto* box = dynamic_cast<platform::TMessageForm*>(w.app->activeForm());
    if (box == nullptr) return false;
    if (++idleInBox == 1) {
      w.display->queue(box->windowId(), platform::KeyDown{platform::Key::Enter, {}});
    } else {
      ADD_FAILURE() << "Enter did not close the box";
      box->Close();
    }
    return true;
  };
  {
    // Even the box's own pixels are refused.
    RefusedAllocations refused(16 * 1024);
    w.form->Show();
    w.app->processMessages();
  }
  EXPECT_EQ(w.boxes, std::vector<std::string>{"Repair|std::bad_alloc."});
  EXPECT_EQ(idleInBox, 1) << "one box, closed by Enter";
  EXPECT_EQ(w.display->windows().size(), 1u) << "the box's window went with it";
  w.event();
  EXPECT_TRUE(w.shownWhole());
}
