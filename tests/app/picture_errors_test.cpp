/*
 * Feeds damaged stored picture blocks to windows and checks where each failure comes out. A block
 * that cannot be read ends the start through app::run with exit code 1, an unknown tag is passed
 * over in silence, and a JPEG that loads but cannot be decoded is reported at its first drawing
 * while the program goes on. The first three tests collect messages through ErrorBoxes instead of
 * showing them; the later ones put a real box on a memory display and answer it with a queued key.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/window_set.h"
#include "pictures/image.h"
#include "platform/memory/memory_display.h"
#include "tests/pictures/fixtures/stored_form.h"
#include "tests/support/window_test.h"
#include "toolkit/application.h"
#include "toolkit/message_box.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixtures::storedForm;

// A window with one picture, built from the stored block it is created with.
class PictureForm : public toolkit::TForm {
 public:
  // The base is constructed before block_, so build() may run only once the whole form is
  // constructed.
  PictureForm(toolkit::TApplication& app, Bytes block)
      : TForm(app, "PictureForm"), block_(std::move(block)) {}
  void build() override {
    setDesignedBounds(0, 0, 100, 100);
    // The control's name is part of the expected messages: "Error reading Image18.Picture.Data".
    image = &add<pictures::TImage>("Image18");
    image->setBounds(0, 0, 100, 100);
    // A block that cannot be read throws here, inside the form's creation, which is why it stops
    // the start.
    image->loadPictureData(block_);
  }
  pictures::TImage* image = nullptr;

 private:
  Bytes block_;
};

// Collects the application's messages in place of showing them. The handler captures this, so the
// object must stay where it was made and must not be copied while messages can still come.
struct ErrorBoxes {
  explicit ErrorBoxes(toolkit::TApplication& app) {
    app.messageBox = [this](const std::string& caption, const std::string& text) {
      shown.push_back(caption + "|" + text);
    };
  }
  std::vector<std::string> shown;
};

}  // namespace

TEST(PictureErrors, ABrokenPictureStopsTheStartWithApplicationErrorAndExitCodeOne) {
  // Each box is only the beginning of the expected message, so the JPEG case can stop before the
  // error number. The third block is written out by hand because its length must be wrong: 7 is
  // the length of the tag, 200, 0, 0, 0 is a little-endian 200, and just two bytes follow.
  const struct {
    Bytes block;
    std::string box;
  } cases[] = {
      {storedForm("TBitmap", Bytes(60, 0)),  // a file type other than "BM"
       "Application Error|EInvalidGraphic: Error reading Image18.Picture.Data: Bitmap image is not "
       "valid."},
      {storedForm("TJPEGImage", Bytes{0xFF, 0xD8, 0xFF, 0xC0}),  // a header that ends at once
       "Application Error|EJPEG: Error reading Image18.Picture.Data: JPEG error #"},
      {{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 200, 0, 0, 0, 'B', 'M'},  // S claims 200 bytes
       "Application Error|EReadError: Error reading Image18.Picture.Data: Stream read error."},
  };
  for (const auto& c : cases) {
    PictureForm* form = nullptr;
    toolkit::TApplication app("Repair", nullptr);
    ErrorBoxes boxes(app);
    // The exception must not leave run: it becomes one message and the return value 1.
    EXPECT_EQ(app::run(app, [&](toolkit::TApplication& a) { a.CreateForm(form, c.block); }), 1);
    // An ASSERT, because the next line reads the first element.
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].substr(0, c.box.size()), c.box);
  }
}

TEST(PictureErrors, AnUnknownTagLeavesTheControlWithoutAPictureAndSaysNothing) {
  // "tbitmap" differs from a known tag in its case alone, so tags are matched exactly.
  for (const char* tag : {"tbitmap", "", "TPngImage"}) {
    PictureForm* form = nullptr;
    toolkit::TApplication app("Repair", nullptr);
    ErrorBoxes boxes(app);
    app.CreateForm(form, storedForm(tag, Bytes{1, 2, 3}));
    EXPECT_EQ(form->image->Picture().graphic(), nullptr) << tag;
    EXPECT_TRUE(boxes.shown.empty());
  }
}

TEST(PictureErrors, AJpegThatFailsAtItsFirstDrawingIsReportedOnceAndNeverTriedAgain) {
  PictureForm* form = nullptr;
  toolkit::TApplication app("Repair", nullptr);
  ErrorBoxes boxes(app);
  app.CreateForm(form, storedForm("TJPEGImage", Bytes{}));  // loads; fails when first drawn
  form->Show();
  app.processMessages();
  ASSERT_EQ(boxes.shown.size(), 1u);
  // The caption here is the application's title, not the "Application Error" of a failed start. 18
  // is the length of "Repair|JPEG error ", so the number after it is left open.
  EXPECT_EQ(boxes.shown[0].substr(0, 18), "Repair|JPEG error ");
  // Forces a second drawing; without one the unchanged count would prove nothing.
  form->invalidate();
  app.processMessages();
  EXPECT_EQ(boxes.shown.size(), 1u) << "the failed picture is drawn as it is, with no new attempt";
  EXPECT_EQ(form->surface().pixel(50, 50), toolkit::colorToRGB(platform::clBtnFace))
      << "an empty bitmap draws nothing";
}

TEST(PictureErrors, ABrokenPictureAtTheStartShowsApplicationErrorInABoxOfItsOwnUntilOk) {
  const Bytes broken = storedForm("TBitmap", Bytes(60, 0));
  const struct {
    const char* name;
    std::vector<Bytes> blocks;  // one window each; the last one is broken
    std::size_t windowsLeft;
  } cases[] = {
      {"no window built", {broken}, 0},
      // The first window builds (its picture of an unknown kind is left out).
      {"the main window built but hidden", {storedForm("TPngImage", {}), broken}, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<platform::MemoryDisplay>();
    // Taken before the display moves into the application. The object itself stays in place, so
    // the reference holds as long as app lives.
    platform::MemoryDisplay& display = *owned;
    PictureForm* form = nullptr;
    toolkit::TApplication app("Repair", std::move(owned));
    app.drawnErrorBox = toolkit::showErrorMessage;
    int boxes = 0;
    // Runs inside the box's own message loop and does nothing until a message box is active. Each
    // call that finds one is counted, so a final count of 1 also shows that a single Enter closed
    // it.
    app.onIdle = [&] {
      auto* box = dynamic_cast<toolkit::TMessageForm*>(app.activeForm());
      if (box == nullptr) return false;
      ++boxes;
      const auto shown = display.shownWindowsCaptioned("Application Error");
      EXPECT_EQ(shown, std::vector<platform::Display::WindowId>{box->windowId()});
      const platform::MemoryDisplay::Window& w = *display.window(box->windowId());
      EXPECT_EQ(w.modalFor, platform::Display::NoWindow) << "no shown window to stand over";
      // Twice the left edge plus the width is twice the centre, which should be the screen's width
      // of 1024. An odd size cannot be centred exactly: a width of 301 at left 361 gives 1023,
      // hence the tolerance of 1.
      EXPECT_LE(std::abs(2 * w.rect.left + w.rect.width - 1024), 1) << "centred on the screen";
      EXPECT_LE(std::abs(2 * w.rect.top + w.rect.height - 768), 1);
      std::string text;
      // The lines are joined again with spaces, so the check does not depend on where the box
      // wraps its text.
      for (const std::string& line : box->lines()) text += (text.empty() ? "" : " ") + line;
      EXPECT_EQ(text,
                "EInvalidGraphic: Error reading Image18.Picture.Data: Bitmap image is not valid.");
      const platform::Rect icon = box->Icon->bounds();
      EXPECT_EQ(w.pixels.pixel(icon.left + 5, icon.top + 16), toolkit::errorIconRed);
      // The key is only queued, so the box is still open during all the checks above and closes
      // after this handler returns.
      display.queue(box->windowId(), platform::KeyDown{platform::Key::Enter, {}});
      return true;
    };
    const auto createWindows = [&](toolkit::TApplication& a) {
      // The broken block comes last, and its exception ends the loop.
      for (const Bytes& block : c.blocks) a.CreateForm(form, block);
    };
    EXPECT_EQ(app::run(app, createWindows), 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(display.windows().size(), c.windowsLeft) << "the box's window went with it";
  }
}

namespace {
class DamagedDiagramTest : public WindowTest {};
}  // namespace

TEST_F(DamagedDiagramTest, ADiagramThatFailsAtItsFirstDrawingShowsTheBoxAndTheProgramGoesOn) {
  showRealErrorBoxes();
  Form1->Image(18).loadPictureData(storedForm("TJPEGImage", {}));  // loads; fails when first drawn
  // Set up before the click below, because that click brings up the box these checks run in.
  whileModal({[&] {
    ASSERT_NE(errorBox(), nullptr);
    EXPECT_EQ(errorBox()->caption(), "Corvuline");
    ASSERT_EQ(errorBox()->lines().size(), 1u);
    EXPECT_EQ(errorBox()->lines()[0].substr(0, 11), "JPEG error ");
    display().queue(errorBox()->windowId(), platform::KeyDown{platform::Key::Escape, {}});
  }});
  click(Form1->RadioButton(18));
  ASSERT_EQ(errorBoxes.size(), 1u);
  EXPECT_EQ(errorBoxes[0].substr(0, 21), "Corvuline|JPEG error ");
  EXPECT_EQ(app().activeForm(), Form1);
  // Another topic and back again makes the failed diagram be shown a second time.
  click(Form1->RadioButton(17));
  EXPECT_TRUE(showsPicture(Form1->Image(17)));
  click(Form1->RadioButton(18));
  EXPECT_EQ(errorBoxes.size(), 1u) << "the failed diagram is not tried again";
}
