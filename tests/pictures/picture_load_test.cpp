#include <gtest/gtest.h>
#include <jerror.h>

#include <string>
#include <vector>

#include "pictures/bitmap.h"
#include "pictures/jpeg_error.h"
#include "pictures/jpeg_image.h"
#include "pictures/picture.h"
#include "pictures/placeholder_graphic.h"
#include "tests/pictures/fixtures/bmp_fixture.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "tests/pictures/fixtures/stored_form.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixtures::storedForm;

enum class Kind { None, Bitmap, Jpeg, Placeholder };

struct LoadCase {
  std::string name;
  Bytes block;
  Kind kind = Kind::None;
  int width = 0;
  int height = 0;
  std::string errorClass;  // empty: loads without error
  std::string errorMessage;
  friend void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }
};

Bytes goodBmp() {
  return fixtures::encodeBmp(fixtures::bmp24(3, 2, std::vector<platform::Color>(6, 0x123456)));
}

Bytes goodJpeg() {
  return fixtures::encodeJpeg({.width = 24, .height = 8});
}

Bytes concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

Bytes cut(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

LoadCase loads(std::string name, Bytes block, Kind kind, int width = 0, int height = 0) {
  return {std::move(name), std::move(block), kind, width, height, "", ""};
}

LoadCase fails(std::string name, Bytes block, std::string errorClass, std::string message) {
  return {std::move(name),       std::move(block),  Kind::None, 0, 0,
          std::move(errorClass), std::move(message)};
}

std::string jpegError(int code) {
  return "JPEG error #" + std::to_string(code);
}

std::vector<LoadCase> loadCases() {
  fixtures::BmpRecipe notBm = fixtures::bmp24(1, 1, {0});
  notBm.type = "MB";
  fixtures::BmpRecipe twoPlanes = fixtures::bmp24(1, 1, {0});
  twoPlanes.planes = 2;
  const Bytes bmp = goodBmp(), jpeg = goodJpeg(), none;
  const std::string readError = "Stream read error", invalidBitmap = "Bitmap image is not valid";
  return {
      loads("Bitmap", storedForm("TBitmap", bmp), Kind::Bitmap, 3, 2),
      loads("Jpeg", storedForm("TJPEGImage", jpeg), Kind::Jpeg, 24, 8),
      loads("Icon", storedForm("TIcon", Bytes{1, 2, 3}), Kind::Placeholder),
      loads("Metafile", storedForm("TMetafile", Bytes{1, 2, 3}), Kind::Placeholder),
      loads("BytesAfterPayloadIgnored", concat(storedForm("TBitmap", bmp), Bytes(9, 0xEE)),
            Kind::Bitmap, 3, 2),
      loads("EmptyTag", Bytes{0}, Kind::None),
      loads("EmptyTagRestIgnored", Bytes{0, 0xFF, 0xFF}, Kind::None),
      loads("LowerCaseTag", storedForm("tbitmap", bmp), Kind::None),
      loads("LowerCaseJpegTag", storedForm("TJpegImage", jpeg), Kind::None),
      loads("UnknownTagWithTruncatedRest", Bytes{9, 'T', 'P', 'N', 'G', 'I', 'm', 'a', 'g', 'e', 7},
            Kind::None),
      loads("BitmapSZero", storedForm("TBitmap", none), Kind::Bitmap, 0, 0),
      loads("JpegSZero", storedForm("TJPEGImage", none), Kind::Jpeg, 0, 0),
      loads("IconSZero", storedForm("TIcon", none), Kind::Placeholder),
      loads("MetafileSZero", storedForm("TMetafile", none), Kind::Placeholder),
      fails("EmptyBlock", Bytes{}, "EReadError", readError),
      fails("BlockShorterThanTag", Bytes{7, 'T', 'B', 'i'}, "EReadError", readError),
      fails("BlockEndsInsideS", Bytes{7, 'T', 'B', 'i', 't', 'm', 'a', 'p', 4, 0}, "EReadError",
            readError),
      fails("PayloadShorterThanS", cut(storedForm("TBitmap", bmp), 20), "EReadError", readError),
      fails("JpegPayloadShorterThanS", cut(storedForm("TJPEGImage", jpeg), 40), "EReadError",
            readError),
      fails("BitmapShorterThanHeaders", storedForm("TBitmap", cut(bmp, 30)), "EReadError",
            readError),
      fails("BitmapTypeNotBM", storedForm("TBitmap", fixtures::encodeBmp(notBm)), "EInvalidGraphic",
            invalidBitmap),
      fails("BitmapTwoPlanes", storedForm("TBitmap", fixtures::encodeBmp(twoPlanes)),
            "EInvalidGraphic", invalidBitmap),
      fails("JpegNotAJpeg", storedForm("TJPEGImage", Bytes{'h', 'e', 'l', 'l', 'o'}), "EJPEG",
            jpegError(JERR_NO_SOI)),
      fails("JpegEndsBeforeFrame", storedForm("TJPEGImage", cut(jpeg, 20)), "EJPEG",
            jpegError(JERR_NO_IMAGE)),
  };
}

Kind kindOf(const pictures::TGraphic* graphic) {
  if (!graphic) return Kind::None;
  if (dynamic_cast<const pictures::TBitmap*>(graphic)) return Kind::Bitmap;
  if (dynamic_cast<const pictures::TJPEGImage*>(graphic)) return Kind::Jpeg;
  if (dynamic_cast<const pictures::TPlaceholderGraphic*>(graphic)) return Kind::Placeholder;
  return Kind::None;
}

class PictureLoad : public testing::TestWithParam<LoadCase> {};

TEST_P(PictureLoad, GivesTheTaggedKindOrTheError) {
  const LoadCase& c = GetParam();
  pictures::TPicture picture;
  if (!c.errorClass.empty()) {
    try {
      picture.loadFromStoredForm(c.block);
      FAIL() << "expected " << c.errorClass;
    } catch (const toolkit::Exception& e) {
      EXPECT_EQ(e.className(), c.errorClass);
      EXPECT_EQ(e.message(), c.errorMessage);
    }
    EXPECT_EQ(picture.graphic(), nullptr);
    return;
  }
  picture.loadFromStoredForm(c.block);
  EXPECT_EQ(kindOf(picture.graphic()), c.kind);
  EXPECT_EQ(picture.width(), c.width);
  EXPECT_EQ(picture.height(), c.height);
}

INSTANTIATE_TEST_SUITE_P(StoredForms, PictureLoad, testing::ValuesIn(loadCases()),
                         [](const auto& info) { return info.param.name; });

TEST(PictureLoadTest, FailedReadKeepsThePreviousPicture) {
  pictures::TPicture picture;
  picture.loadFromStoredForm(storedForm("TBitmap", goodBmp()));
  const pictures::TGraphic* before = picture.graphic();
  EXPECT_THROW(picture.loadFromStoredForm(cut(storedForm("TJPEGImage", goodJpeg()), 30)),
               toolkit::EReadError);
  EXPECT_EQ(picture.graphic(), before);
}

TEST(PictureLoadTest, UnknownTagRemovesThePreviousPicture) {
  pictures::TPicture picture;
  picture.loadFromStoredForm(storedForm("TBitmap", goodBmp()));
  picture.loadFromStoredForm(storedForm("TGIFImage", Bytes{1}));
  EXPECT_EQ(picture.graphic(), nullptr);
}

TEST(PictureLoadTest, TransparentGoesToBitmapsButNotToIcons) {
  pictures::TPicture bitmap, icon;
  bitmap.loadFromStoredForm(storedForm("TBitmap", goodBmp()));
  icon.loadFromStoredForm(storedForm("TIcon", Bytes{1}));
  bitmap.setTransparent(true);
  icon.setTransparent(true);
  EXPECT_TRUE(bitmap.graphic()->transparent());
  EXPECT_FALSE(icon.graphic()->transparent());
}

}  // namespace
