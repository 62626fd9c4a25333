// Whether a picture control hides what lies beneath it: the frame under a picture that covers it
// is not painted.
#include <gtest/gtest.h>

#include "pictures/image.h"
#include "tests/pictures/fixtures/bmp_fixture.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "tests/pictures/fixtures/stored_form.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// One colour is enough, because these cases depend on the picture's size and kind. It also means
// that, drawn transparent, the whole bitmap would match its bottom-left key colour.
Bytes bmp(int width, int height) {
  return fixtures::encodeBmp(
      fixtures::bmp24(width, height, std::vector<platform::Color>(width * height, 0x112233)));
}

}  // namespace

TEST(ImageCoverTest, APictureHidesItsControlOnlyWhenItFillsItWithOpaquePixels) {
  struct Case {
    const char* what;
    Bytes block;
    bool transparent;
    platform::Rect bounds;
    bool opaque;
  };
  // The 8 by 6 bitmap covers a control of its own size or smaller, and stops covering it when the
  // control is one pixel wider (9 by 6) or taller (8 by 7). Both sides are tried separately, so a
  // check of one alone would fail.
  const Case cases[] = {
      {"bitmap of the control's size",
       fixtures::storedForm("TBitmap", bmp(8, 6)),
       false,
       {0, 0, 8, 6},
       true},
      {"bitmap larger than the control",
       fixtures::storedForm("TBitmap", bmp(8, 6)),
       false,
       {0, 0, 5, 5},
       true},
      {"bitmap narrower than the control",
       fixtures::storedForm("TBitmap", bmp(8, 6)),
       false,
       {0, 0, 9, 6},
       false},
      {"bitmap shorter than the control",
       fixtures::storedForm("TBitmap", bmp(8, 6)),
       false,
       {0, 0, 8, 7},
       false},
      {"transparent bitmap", fixtures::storedForm("TBitmap", bmp(8, 6)), true, {0, 0, 8, 6}, false},
      {"JPEG picture, drawn opaque even when transparent",
       fixtures::storedForm("TJPEGImage", fixtures::encodeJpeg({.width = 16, .height = 16})),
       true,
       {0, 0, 16, 16},
       true},
      {"icon, which is not drawn",
       fixtures::storedForm("TIcon", Bytes{1, 2, 3}),
       false,
       {0, 0, 8, 6},
       false},
  };
  // Every case gets a new control, so no picture or setting carries over. Nothing is drawn before
  // isOpaque is asked, so the answer must be available without painting.
  for (const Case& c : cases) {
    pictures::TImage image("Image1");
    image.setBounds(c.bounds.left, c.bounds.top, c.bounds.width, c.bounds.height);
    image.setTransparent(c.transparent);
    image.loadPictureData(c.block);
    EXPECT_EQ(image.isOpaque(), c.opaque) << c.what;
  }
  pictures::TImage empty("Image2");
  empty.setBounds(0, 0, 8, 6);
  EXPECT_FALSE(empty.isOpaque()) << "no picture";
}
