#include <gtest/gtest.h>

#include <vector>

#include "app/window_set.h"
#include "pictures/image.h"
#include "platform/application.h"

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
