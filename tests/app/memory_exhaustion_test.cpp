#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "pictures/bitmap.h"
#include "pictures/image.h"
#include "pictures/jpeg_image.h"
#include "platform/memory/memory_display.h"
#include "tests/support/refused_allocations.h"
#include "tests/support/window_test.h"
#include "toolkit/application.h"
#include "toolkit/message_box.h"

namespace {

// Bigger than an error box's pixels, smaller than a diagram's (616,080 bytes) or a window's.
constexpr std::size_t kBigBlock = 512 * 1024;

constexpr platform::Color kRed = platform::rgb(255, 0, 0);
constexpr platform::Color kBlue = platform::rgb(0, 0, 255);

class MemoryExhaustionTest : public WindowTest {};

// A plain window of 400 × 400 pixels: 640,000 bytes of surface.
class PlainForm : public toolkit::TForm {
 public:
  explicit PlainForm(toolkit::TApplication& app) : TForm(app, "PlainForm") {}
  void build() override { setDesignedBounds(0, 0, 400, 400); }
};

// A window on the in-memory display whose first paint runs out of memory.
struct PlainWindow {
  PlainWindow() {
    auto owned = std::make_unique<platform::MemoryDisplay>();
    display = owned.get();
    app = std::make_unique<toolkit::TApplication>("Repair", std::move(owned));
    app->drawnErrorBox = toolkit::showErrorMessage;
    app->messageBox = [this](const std::string& caption, const std::string& text) {
      boxes.push_back(caption + "|" + text);
    };
    app->CreateForm(form);
  }
  // Whether every pixel on the screen is the window's face.
  bool shownWhole() const {
    const platform::PixelSurface& shown = display->window(form->windowId())->screen;
    if (shown.width() != 400 || shown.height() != 400) return false;
    for (int y = 0; y < 400; ++y)
      for (int x = 0; x < 400; ++x)
        if (shown.pixel(x, y) != toolkit::colorToRGB(platform::clBtnFace)) return false;
    return true;
  }
  void event() {
    display->queue(form->windowId(), platform::Activated{});
    app->processMessages();
  }
  // Presses Enter on the error box at the first idle moment it is up (then runs `afterEnter`);
  // a box still up at the next one is a failure, and is closed. Counts those moments.
  void pressEnterOnTheBox(std::function<void()> afterEnter = {}) {
    app->onIdle = [this, afterEnter = std::move(afterEnter)] {
      auto* box = dynamic_cast<toolkit::TMessageForm*>(app->activeForm());
      if (box == nullptr) return false;
      if (++idleInBox == 1) {
        display->queue(box->windowId(), platform::KeyDown{platform::Key::Enter, {}});
        if (afterEnter) afterEnter();
      } else {
        ADD_FAILURE() << "Enter did not close the box";
        box->Close();
      }
      return true;
    };
  }

  platform::MemoryDisplay* display = nullptr;
  std::unique_ptr<toolkit::TApplication> app;
  PlainForm* form = nullptr;
  std::vector<std::string> boxes;
  int idleInBox = 0;
};

// A rectangle of one colour. A hungry one needs a big block of memory at every drawing, as a
// picture does at its first: drawing it fails while big blocks are refused, and works again once
// memory is back.
class Swatch : public toolkit::TControl {
 public:
  Swatch(std::string name, bool hungry) : TControl(std::move(name)), hungry_(hungry) {}
  void paint(toolkit::Canvas& canvas) override {
    // A new block each time, kept until the next drawing so that it is not left out.
    if (hungry_) scratch_ = std::vector<std::uint8_t>(kBigBlock);
    canvas.fillRect(clientRect(), color);
  }
  platform::Color color = platform::clWhite;

 private:
  bool hungry_;
  std::vector<std::uint8_t> scratch_;
};

// A small window with a plain swatch on the left and a hungry one on the right, far apart.
class SwatchForm : public toolkit::TForm {
 public:
  explicit SwatchForm(toolkit::TApplication& app) : TForm(app, "SwatchForm") {}
  void build() override {
    setDesignedBounds(0, 0, 200, 100);
    plain = &add<Swatch>("Plain", false);
    plain->setBounds(10, 10, 40, 40);
    hungry = &add<Swatch>("Hungry", true);
    hungry->setBounds(150, 50, 40, 40);
  }
  Swatch* plain = nullptr;
  Swatch* hungry = nullptr;
};

// Whether every pixel of `r` on the screen is `c`.
bool screenShows(const platform::PixelSurface& screen, const platform::Rect& r, platform::Color c) {
  for (int y = r.top; y < r.bottom(); ++y)
    for (int x = r.left; x < r.right(); ++x)
      if (screen.pixel(x, y) != c) return false;
  return true;
}

}  // namespace

TEST(MemoryExhaustion, APaintPassThatFailsShowsWhatItDrewAndDrawsTheRestAfterTheNextEvent) {
  auto owned = std::make_unique<platform::MemoryDisplay>();
  platform::MemoryDisplay& display = *owned;
  toolkit::TApplication app("Repair", std::move(owned));
  app.drawnErrorBox = toolkit::showErrorMessage;
  std::vector<std::string> boxes;
  app.messageBox = [&boxes](const std::string& caption, const std::string& text) {
    boxes.push_back(caption + "|" + text);
  };
  SwatchForm* form = nullptr;
  app.CreateForm(form);
  form->Show();
  app.processMessages();
  const platform::PixelSurface& screen = display.window(form->windowId())->screen;
  ASSERT_TRUE(screenShows(screen, form->hungry->bounds(), platform::clWhite));

  // Two rectangles apart in one pass: the plain swatch's first, then the hungry one's.
  form->plain->color = kRed;
  form->plain->invalidate();
  form->hungry->color = kBlue;
  form->hungry->invalidate();
  {
    RefusedAllocations refused(kBigBlock);
    app.processMessages();
    EXPECT_EQ(refused.refused(), 1);
  }
  EXPECT_EQ(boxes, std::vector<std::string>{"Repair|std::bad_alloc."});
  EXPECT_TRUE(screenShows(screen, form->plain->bounds(), kRed))
      << "what was drawn before the error reaches the screen";
  const platform::Color face = toolkit::colorToRGB(platform::clBtnFace);
  EXPECT_TRUE(screenShows(screen, form->hungry->bounds(), face))
      << "the failed rectangle shows what was drawn of it: the form's face, not the swatch";

  app.processMessages();  // without an event, no new attempt
  EXPECT_TRUE(screenShows(screen, form->hungry->bounds(), face));
  display.queue(form->windowId(), platform::Activated{});
  app.processMessages();
  EXPECT_TRUE(screenShows(screen, form->hungry->bounds(), kBlue))
      << "the failed rectangle is drawn again after the next event";
  EXPECT_TRUE(screenShows(screen, form->plain->bounds(), kRed));
  EXPECT_EQ(boxes.size(), 1u);
}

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

  const platform::Point corner = Form1->Panel(18).originInForm();
  const platform::Rect diagram{corner.x, corner.y, Form1->Panel(18).width(),
                               Form1->Panel(18).height()};
  const platform::PixelSurface& shown = display().window(Form1->windowId())->screen;
  const auto screenHasWhatWasDrawn = [&] {
    for (int y = diagram.top; y < diagram.bottom(); y += 7)
      for (int x = diagram.left; x < diagram.right(); x += 7)
        if (shown.pixel(x, y) != pixel(*Form1, x, y)) return false;
    return true;
  };

  // The failed diagram is drawn (as nothing) on every paint from now on, with no new attempt.
  click(Form1->RadioButton(17));
  EXPECT_TRUE(showsPicture(Form1->Image(17)));
  EXPECT_TRUE(screenHasWhatWasDrawn());
  click(Form1->RadioButton(18));
  Form1->invalidate();
  pump();
  EXPECT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(decodesSinceStart(), 2u);
  EXPECT_TRUE(screenHasWhatWasDrawn());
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
  w.pressEnterOnTheBox();
  {
    // Even the box's own pixels are refused.
    RefusedAllocations refused(16 * 1024);
    w.form->Show();
    w.app->processMessages();
  }
  EXPECT_EQ(w.boxes, std::vector<std::string>{"Repair|std::bad_alloc."});
  EXPECT_EQ(w.idleInBox, 1) << "one box, closed by Enter";
  EXPECT_EQ(w.display->windows().size(), 1u) << "the box's window went with it";
  w.event();
  EXPECT_TRUE(w.shownWhole());
}

TEST(MemoryExhaustion, EnterOnTheErrorBoxClosesItWhenNoAllocationAtAllSucceeds) {
  PlainWindow w;
  int escaped = 0;  // errors that left the box's loop
  w.app->messageBox = [&w, &escaped](const std::string& caption, const std::string& text) {
    w.boxes.push_back(caption + "|" + text);
    try {
      w.app->showErrorBox(caption, text);
    } catch (...) {
      ++escaped;
      throw;
    }
  };
  std::optional<RefusedAllocations> noMemory;
  // From Enter on, even the smallest allocation fails.
  w.pressEnterOnTheBox([&noMemory] { noMemory.emplace(1); });
  {
    RefusedAllocations refused(kBigBlock);
    w.form->Show();
    w.app->processMessages();
  }
  ASSERT_TRUE(noMemory.has_value());
  EXPECT_GE(noMemory->refused(), 1) << "the paint retried after Enter found no memory";
  noMemory.reset();
  EXPECT_EQ(escaped, 0) << "Enter closed the box, not an error flying out of its loop";
  EXPECT_EQ(w.boxes, std::vector<std::string>{"Repair|std::bad_alloc."});
  EXPECT_EQ(w.idleInBox, 1) << "one box, closed by Enter";
  EXPECT_EQ(w.display->windows().size(), 1u) << "the box's window went with it";
  w.event();
  EXPECT_TRUE(w.shownWhole());
}
