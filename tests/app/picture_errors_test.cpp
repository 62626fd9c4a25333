#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/window_set.h"
#include "pictures/image.h"
#include "platform/application.h"
#include "tests/pictures/fixtures/stored_form.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixtures::storedForm;

// A window with one picture, built from the stored block it is created with.
class PictureForm : public platform::TForm {
 public:
  PictureForm(platform::TApplication& app, Bytes block)
      : TForm(app, "PictureForm"), block_(std::move(block)) {}
  void build() override {
    setDesignedBounds(0, 0, 100, 100);
    image = &add<pictures::TImage>("Image18");
    image->setBounds(0, 0, 100, 100);
    image->loadPictureData(block_);
  }
  pictures::TImage* image = nullptr;

 private:
  Bytes block_;
};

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
    platform::TApplication app("Repair", nullptr);
    ErrorBoxes boxes(app);
    EXPECT_EQ(app::run(app, [&](platform::TApplication& a) { a.CreateForm(form, c.block); }), 1);
    ASSERT_EQ(boxes.shown.size(), 1u);
    EXPECT_EQ(boxes.shown[0].substr(0, c.box.size()), c.box);
  }
}

TEST(PictureErrors, AnUnknownTagLeavesTheControlWithoutAPictureAndSaysNothing) {
  for (const char* tag : {"tbitmap", "", "TPngImage"}) {
    PictureForm* form = nullptr;
    platform::TApplication app("Repair", nullptr);
    ErrorBoxes boxes(app);
    app.CreateForm(form, storedForm(tag, Bytes{1, 2, 3}));
    EXPECT_EQ(form->image->Picture().graphic(), nullptr) << tag;
    EXPECT_TRUE(boxes.shown.empty());
  }
}

TEST(PictureErrors, AJpegThatFailsAtItsFirstDrawingIsReportedOnceAndNeverTriedAgain) {
  PictureForm* form = nullptr;
  platform::TApplication app("Repair", nullptr);
  ErrorBoxes boxes(app);
  app.CreateForm(form, storedForm("TJPEGImage", Bytes{}));  // loads; fails when first drawn
  form->Show();
  app.processMessages();
  ASSERT_EQ(boxes.shown.size(), 1u);
  EXPECT_EQ(boxes.shown[0].substr(0, 18), "Repair|JPEG error ");
  form->invalidate();
  app.processMessages();
  EXPECT_EQ(boxes.shown.size(), 1u) << "the failed picture is drawn as it is, with no new attempt";
  EXPECT_EQ(form->surface().pixel(50, 50), platform::clBtnFace) << "an empty bitmap draws nothing";
}
