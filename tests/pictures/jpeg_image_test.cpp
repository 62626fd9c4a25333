#include "pictures/jpeg_image.h"

#include <gtest/gtest.h>
#include <jerror.h>

#include <memory>
#include <string>
#include <vector>

#include "pictures/jpeg_error.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "toolkit/canvas.h"

namespace {

using fixtures::JpegRecipe;
using platform::Color;

constexpr Color kSentinel = platform::rgb(1, 2, 3);

std::unique_ptr<pictures::TJPEGImage> loadJpeg(std::span<const std::uint8_t> bytes) {
  auto image = std::make_unique<pictures::TJPEGImage>();
  image->loadFromPayload(bytes);
  return image;
}

struct HeaderCase {
  std::string name;
  JpegRecipe recipe;
  bool grayscale;
  bool multipleScans;
  friend void PrintTo(const HeaderCase& c, std::ostream* out) { *out << c.name; }
};

class JpegHeader : public testing::TestWithParam<HeaderCase> {};

TEST_P(JpegHeader, FactsComeFromTheHeaderWithoutDecoding) {
  const HeaderCase& c = GetParam();
  const std::size_t decodesBefore = pictures::jpegDecodeCount();
  const auto image = loadJpeg(fixtures::encodeJpeg(c.recipe));
  EXPECT_EQ(image->width(), c.recipe.width);
  EXPECT_EQ(image->height(), c.recipe.height);
  EXPECT_EQ(image->grayscale(), c.grayscale);
  EXPECT_EQ(image->multipleScans(), c.multipleScans);
  EXPECT_FALSE(image->empty());
  EXPECT_FALSE(image->decoded());
  EXPECT_EQ(pictures::jpegDecodeCount(), decodesBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Jpeg, JpegHeader,
    testing::Values(
        HeaderCase{"Diagram", {.width = 453, .height = 453}, false, false},
        HeaderCase{"Photograph", {.width = 470, .height = 637}, false, false},
        HeaderCase{"Grayscale", {.width = 40, .height = 24, .grayscale = true}, true, false},
        HeaderCase{"Progressive", {.width = 32, .height = 32, .progressive = true}, false, true}),
    [](const auto& info) { return info.param.name; });

TEST(JpegImageTest, DecodesOnceAtTheFirstDraw) {
  const auto image = loadJpeg(fixtures::encodeJpeg({.width = 48, .height = 40}));
  platform::PixelSurface surface(48, 40, kSentinel);
  toolkit::Canvas canvas(surface);
  const std::size_t before = pictures::jpegDecodeCount();

  image->draw(canvas, 0, 0);
  EXPECT_TRUE(image->decoded());
  EXPECT_EQ(pictures::jpegDecodeCount(), before + 1);
  const std::vector<Color> first = surface.pixels();

  surface.resize(48, 40, kSentinel);
  image->draw(canvas, 0, 0);
  EXPECT_EQ(pictures::jpegDecodeCount(), before + 1);
  EXPECT_EQ(surface.pixels(), first);
}

TEST(JpegImageTest, AReleasedBitmapIsDecodedAgainTheSameAtTheNextDraw) {
  const auto image = loadJpeg(fixtures::encodeJpeg({.width = 48, .height = 40}));
  platform::PixelSurface surface(48, 40, kSentinel);
  toolkit::Canvas canvas(surface);
  const std::size_t before = pictures::jpegDecodeCount();
  image->draw(canvas, 0, 0);
  const std::vector<Color> first = surface.pixels();

  image->releaseDecodedPixels();
  EXPECT_FALSE(image->decoded());
  EXPECT_TRUE(image->coversItsSize());
  EXPECT_EQ(pictures::jpegDecodeCount(), before + 1) << "no decoding until it is drawn";
  surface.resize(48, 40, kSentinel);
  image->draw(canvas, 0, 0);
  EXPECT_EQ(pictures::jpegDecodeCount(), before + 2);
  EXPECT_EQ(surface.pixels(), first);
}

TEST(JpegImageTest, EmptyPayloadLoadsAndFailsAtTheFirstDrawOnly) {
  const auto image = loadJpeg({});
  EXPECT_TRUE(image->empty());
  platform::PixelSurface surface(4, 4, kSentinel);
  toolkit::Canvas canvas(surface);
  try {
    image->draw(canvas, 0, 0);
    FAIL() << "expected EJPEG";
  } catch (const pictures::EJPEG& e) {
    EXPECT_EQ(e.className(), "EJPEG");
    EXPECT_EQ(e.message(), "JPEG error #" + std::to_string(JERR_INPUT_EMPTY));
  }
  const std::size_t decodes = pictures::jpegDecodeCount();
  EXPECT_NO_THROW(image->draw(canvas, 0, 0));
  EXPECT_EQ(pictures::jpegDecodeCount(), decodes);
  EXPECT_EQ(surface.pixels(), std::vector<Color>(16, kSentinel));
}

TEST(JpegImageTest, DrawnOpaqueEvenWhenMarkedTransparent) {
  const auto bytes = fixtures::encodeJpeg({.width = 24, .height = 16});
  const auto image = loadJpeg(bytes);
  image->setTransparent(true);
  platform::PixelSurface surface(24, 16, kSentinel);
  toolkit::Canvas canvas(surface);
  image->draw(canvas, 0, 0);
  // Pixels of the bottom-left pixel's colour are drawn like every other.
  EXPECT_EQ(surface.pixels(), fixtures::referenceDecode(bytes).pixels);
}

TEST(JpegImageTest, DiagramIsCutAtItsControl) {
  // A 453 × 453 diagram in its 449 × 449 control at 176, 8 of a 633 × 466 window.
  const auto bytes = fixtures::encodeJpeg({.width = 453, .height = 453});
  const fixtures::DecodedPicture reference = fixtures::referenceDecode(bytes);
  const auto image = loadJpeg(bytes);
  platform::PixelSurface window(633, 466, kSentinel);
  toolkit::Canvas control = toolkit::Canvas(window).child({176, 8, 449, 449});
  image->draw(control, 0, 0);
  for (int y = 0; y < 466; ++y)
    for (int x = 0; x < 633; ++x) {
      const bool inside = x >= 176 && x < 176 + 449 && y >= 8 && y < 8 + 449;
      const Color expected = inside ? reference.pixel(x - 176, y - 8) : kSentinel;
      ASSERT_EQ(window.pixel(x, y), expected) << "at " << x << ", " << y;
    }
}

}  // namespace
