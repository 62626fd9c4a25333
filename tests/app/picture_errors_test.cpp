#include <gtest/gtest.h>

#include <vector>

#include "app/window_set.h"
#include "pictures/image.h"
#include "platform/application.h"
#include "platform/memory_display.h"
#include "platform/message_box.h"
#include "tests/support/window_test.h"

namespace {

// A stored block: tag length, tag, 32-bit payload length, payload.
std::vector<std::uint8_t> block(const std::string& tag, const std::vector<std::uint8_t>& payload) {
  std::vector<std::uint8_t> b{static_cast<std::uint8_t>(tag.size())};
  b.insert(b.end(), tag.begin(), tag.end());
  const auto n = static_cast<std::uint32_t>(payload.size());
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
  b.insert(b.end(), payload.begin(), payload.end());
  return b;
}

// A window with one picture, built from whatever block the test gives it.
class PictureForm : public platform::TForm {
 public:
  explicit PictureForm(platform::TApplication& app) : TForm(app, "PictureForm") {}
  void build() override {
    setDesignedBounds(0, 0, 100, 100);
    image = &add<pictures::TImage>("Image18");
    image->setBounds(0, 0, 100, 100);
    image->loadPictureData(nextBlock);
  }
  pictures::TImage* image = nullptr;
  static inline std::vector<std::uint8_t> nextBlock;
};

PictureForm* form = nullptr;

void createPictureForm(platform::TApplication& app) {
  app.CreateForm(form);
}

// A first window that builds (its picture of an unknown kind is left out), then the broken one.
void createGoodThenBrokenForm(platform::TApplication& app) {
  const std::vector<std::uint8_t> broken = PictureForm::nextBlock;
  PictureForm::nextBlock = block("TPngImage", {});
  app.CreateForm(form);
  PictureForm::nextBlock = broken;
  app.CreateForm(form);
}

struct ErrorBoxes {
  explicit ErrorBoxes(platform::TApplication& app) {
    app.messageBox = [this](const std::string& caption, const std::string& text) {
      shown.push_back(caption + "|" + text);
    };
  }
  std::vector<std::string> shown;
};

}  // namespace

TEST(PictureErrors, ABrokenPictureStopsTheStartWithApplicationErrorAndExitCodeOne) {
  const struct {
    std::vector<std::uint8_t> block;
    std::string box;
  } cases[] = {
      {block("TBitmap", std::vector<std::uint8_t>(60, 0)),  // a file type other than "BM"
       "Application Error|EInvalidGraphic: Error reading Image18.Picture.Data: Bitmap image is not "
       "valid."},
      {block("TJPEGImage", {0xFF, 0xD8, 0xFF, 0xC0}),  // a header that ends at once
       "Application Error|EJPEG: Error reading Image18.Picture.Data: JPEG error #"},
      {{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 200, 0, 0, 0, 'B', 'M'},  // S claims 200 bytes
       "Application Error|EReadError: Error reading Image18.Picture.Data: Stream read error."},
  };
  for (const auto& c : cases) {
    platform::TApplication app("Repair", nullptr);
    ErrorBoxes boxes(app);
    PictureForm::nextBlock = c.block;
    EXPECT_EQ(app::run(app, createPictureForm), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].substr(0, c.box.size()), c.box);
  }
}

TEST(PictureErrors, AnUnknownTagLeavesTheControlWithoutAPictureAndSaysNothing) {
  for (const char* tag : {"tbitmap", "", "TPngImage"}) {
    platform::TApplication app("Repair", nullptr);
    ErrorBoxes boxes(app);
    PictureForm::nextBlock = block(tag, {1, 2, 3});
    createPictureForm(app);
    EXPECT_EQ(form->image->Picture().graphic(), nullptr) << tag;
    EXPECT_TRUE(boxes.shown.empty());
  }
}

TEST(PictureErrors, AJpegThatFailsAtItsFirstDrawingIsReportedOnceAndNeverTriedAgain) {
  platform::TApplication app("Repair", nullptr);
  ErrorBoxes boxes(app);
  PictureForm::nextBlock = block("TJPEGImage", {});  // loads; fails when first drawn
  createPictureForm(app);
  form->Show();
  app.processMessages();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].substr(0, 18), "Repair|JPEG error ");
  form->invalidate();
  app.processMessages();
  EXPECT_EQ(boxes.shown.size(), 1u) << "the failed picture is drawn as it is, with no new attempt";
  EXPECT_EQ(form->surface().pixel(50, 50), platform::clBtnFace) << "an empty bitmap draws nothing";
}

TEST(PictureErrors, ABrokenPictureAtTheStartShowsApplicationErrorInABoxOfItsOwnUntilOk) {
  const struct {
    const char* name;
    void (*create)(platform::TApplication&);
    std::size_t windowsLeft;
  } cases[] = {
      {"no window built", createPictureForm, 0},
      {"the main window built but hidden", createGoodThenBrokenForm, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto owned = std::make_unique<platform::MemoryDisplay>();
    platform::MemoryDisplay& display = *owned;
    platform::TApplication app("Repair", std::move(owned));
    PictureForm::nextBlock = block("TBitmap", std::vector<std::uint8_t>(60, 0));
    int boxes = 0;
    app.onIdle = [&] {
      auto* box = dynamic_cast<platform::TMessageForm*>(app.activeForm());
      if (box == nullptr) return false;
      ++boxes;
      const auto shown = display.shownWindowsCaptioned("Application Error");
      EXPECT_EQ(shown, std::vector<platform::Display::WindowId>{box->windowId()});
      const platform::MemoryDisplay::Window& w = *display.window(box->windowId());
      EXPECT_EQ(w.modalFor, 0u) << "no shown window to stand over";
      EXPECT_LE(std::abs(2 * w.rect.left + w.rect.width - 1024), 1) << "centred on the screen";
      EXPECT_LE(std::abs(2 * w.rect.top + w.rect.height - 768), 1);
      std::string text;
      for (const std::string& line : box->lines()) text += (text.empty() ? "" : " ") + line;
      EXPECT_EQ(text,
                "EInvalidGraphic: Error reading Image18.Picture.Data: Bitmap image is not valid.");
      const platform::Rect icon = box->Icon->bounds();
      EXPECT_EQ(w.pixels.pixel(icon.left + 5, icon.top + 16), platform::errorIconRed);
      display.queue(box->windowId(), platform::KeyDown{platform::Key::Enter, {}});
      return true;
    };
    EXPECT_EQ(app::run(app, c.create), 1);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(display.windows().size(), c.windowsLeft) << "the box's window went with it";
  }
}

namespace {
class DamagedDiagramTest : public WindowTest {};
}  // namespace

TEST_F(DamagedDiagramTest, ADiagramThatFailsAtItsFirstDrawingShowsTheBoxAndTheProgramGoesOn) {
  showRealErrorBoxes();
  Form1->Image(18).loadPictureData(block("TJPEGImage", {}));  // loads; fails when first drawn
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
  click(Form1->RadioButton(17));
  EXPECT_TRUE(showsPicture(Form1->Image(17)));
  click(Form1->RadioButton(18));
  EXPECT_EQ(errorBoxes.size(), 1u) << "the failed diagram is not tried again";
}
