/*
 * Draws JPEG pictures through TJPEGImage and compares the surface with what plain libjpeg decodes
 * from the same bytes. Loading yields the size from the frame header, while the decoding happens
 * at the first draw, which is where errors appear. Files are made by an encoder fixture and then
 * cut or patched at marker offsets to provoke warnings or fatal errors. The screen depth and the
 * decode counter are shared by the whole program, so tests restore the first and compare
 * differences of the second.
 */
#include <gtest/gtest.h>
#include <jerror.h>

#include <memory>
#include <string>
#include <vector>

#include "pictures/jpeg_error.h"
#include "pictures/jpeg_image.h"
#include "pictures/screen_depth.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"
#include "toolkit/canvas.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixtures::JpegRecipe;
using fixtures::ReferenceSettings;
using platform::Color;

// Fills surfaces before drawing, so pixels that a draw leaves alone can be told apart from decoded
// ones.
constexpr Color kSentinel = platform::rgb(1, 2, 3);

// Sets the program-wide screen depth for one scope. The destructor puts back 32 rather than the
// earlier value, so these objects must not be nested.
class ScreenDepth {
 public:
  explicit ScreenDepth(int bits) { pictures::setScreenBitsPerPixel(bits); }
  ~ScreenDepth() { pictures::setScreenBitsPerPixel(32); }
};

// Loads `bytes` as a JPEG picture and draws it at 0, 0 of a surface of its own size.
struct Drawn {
  std::unique_ptr<pictures::TJPEGImage> image = std::make_unique<pictures::TJPEGImage>();
  platform::PixelSurface surface;

  // The surface can be sized here because width and height are known after loading, before any
  // decoding. A file that will fail to decode can therefore still be set up, and the error
  // surfaces in draw().
  explicit Drawn(std::span<const std::uint8_t> bytes) {
    image->loadFromPayload(bytes);
    surface.resize(image->width(), image->height(), kSentinel);
  }
  void draw() {
    toolkit::Canvas canvas(surface);
    image->draw(canvas, 0, 0);
  }
};

// The length must not exceed the file's size, or resize would append zeros instead of cutting.
Bytes cut(Bytes bytes, std::size_t length) {
  bytes.resize(length);
  return bytes;
}

// Copies whole rows out of a top-down pixel list. Row 452 of a picture 453 wide starts at 452 *
// 453 = 204756 and ends before 205209. The rows asked for must exist, as nothing is checked.
std::vector<Color> rows(const std::vector<Color>& pixels, int width, int first, int count) {
  const auto begin = pixels.begin() + static_cast<std::ptrdiff_t>(first) * width;
  return {begin, begin + static_cast<std::ptrdiff_t>(count) * width};
}

struct ReferenceCase {
  std::string name;
  Bytes file;
  int screenBits;
  ReferenceSettings settings;
  int bitmapBits;
  friend void PrintTo(const ReferenceCase& c, std::ostream* out) { *out << c.name; }
};

// A progressive file cut just before its fourth scan: the first scans are whole, and the
// coefficients of the later ones are missing.
Bytes progressiveMissingScans() {
  const Bytes whole = fixtures::encodeJpeg({.width = 64, .height = 48, .progressive = true});
  return cut(whole, fixtures::scanOffsets(whole).at(3));
}

std::vector<ReferenceCase> referenceCases() {
  const Bytes progressive = fixtures::encodeJpeg({.width = 64, .height = 48, .progressive = true});
  // Sizes such as 453 and 37 by 21 are not multiples of 8, so the blocks at the right and bottom
  // edges are only partly used. The last two cases reach an 8-bit bitmap in different ways: a
  // colour file because of the screen, a grey one even at 32 bits.
  return {
      {"Diagram", fixtures::encodeJpeg({.width = 453, .height = 453}), 32, {}, 24},
      {"FourFourFour",
       fixtures::encodeJpeg({.width = 37, .height = 21, .lumaSampling = 1}),
       32,
       {},
       24},
      {"RestartInterval",
       fixtures::encodeJpeg({.width = 70, .height = 50, .restartInterval = 3}),
       32,
       {},
       24},
      {"Progressive", progressive, 32, {}, 24},
      {"ProgressiveMissingScans", progressiveMissingScans(), 32, {}, 24},
      {"EightBitScreen",
       fixtures::encodeJpeg({.width = 64, .height = 48}),
       8,
       {.quantise = true},
       8},
      {"GrayscaleQuantisedOnAnyScreen",
       fixtures::encodeJpeg({.width = 40, .height = 24, .grayscale = true}),
       32,
       {.quantise = true},
       8},
  };
}

class JpegReference : public testing::TestWithParam<ReferenceCase> {};

TEST_P(JpegReference, DrawnPixelsEqualBareLibjpegWithTheSameSettings) {
  const ReferenceCase& c = GetParam();
  // Has to be set before the draw, since that is when the picture is decoded, and stays in force
  // until the test ends.
  ScreenDepth depth(c.screenBits);
  Drawn drawn(c.file);
  drawn.draw();
  const fixtures::DecodedPicture reference = fixtures::referenceDecode(c.file, c.settings);
  ASSERT_EQ(drawn.surface.width(), reference.width);
  EXPECT_EQ(drawn.surface.pixels(), reference.pixels);
  EXPECT_EQ(drawn.image->decodedBitmap()->bitsPerPixel(), c.bitmapBits);
  if (c.bitmapBits == 8) {
    EXPECT_LE(drawn.image->decodedBitmap()->palette().size(), 236u);
  }
}

INSTANTIATE_TEST_SUITE_P(Jpeg, JpegReference, testing::ValuesIn(referenceCases()),
                         [](const auto& info) { return info.param.name; });

TEST(JpegDecodeTest, UsesTheFloatingPointDct) {
  const Bytes file = fixtures::encodeJpeg({.width = 96, .height = 64});
  Drawn drawn(file);
  drawn.draw();
  EXPECT_EQ(drawn.surface.pixels(), fixtures::referenceDecode(file).pixels);
  // The other transform has to give different pixels for this file. Otherwise the match above
  // would not show which one was used.
  EXPECT_NE(drawn.surface.pixels(), fixtures::referenceDecode(file, {.floatDct = false}).pixels);
}

TEST(JpegDecodeTest, SmoothsBlocksOfAnIncompleteProgressiveFile) {
  const Bytes file = progressiveMissingScans();
  Drawn drawn(file);
  drawn.draw();
  EXPECT_EQ(drawn.surface.pixels(), fixtures::referenceDecode(file).pixels);
  // Smoothing only matters where coefficients are missing, so the cut file must decode differently
  // without it for the comparison above to mean anything.
  EXPECT_NE(drawn.surface.pixels(), fixtures::referenceDecode(file, {.smoothing = false}).pixels);
}

class JpegTruncated : public testing::TestWithParam<std::size_t> {};

TEST_P(JpegTruncated, DrawsTheFullSizeWithLibjpegsFill) {
  const Bytes whole = fixtures::encodeJpeg({.width = 453, .height = 453});
  // Makes sure that less than a third of the file is kept, so the cut falls well before the bottom
  // rows. For 10000 bytes the whole file must be larger than 30000.
  ASSERT_GT(whole.size(), 3 * GetParam());
  const Bytes file = cut(whole, GetParam());
  Drawn drawn(file);
  // To libjpeg a file that ends early is a warning, not a fatal error, so the draw must complete.
  EXPECT_NO_THROW(drawn.draw());
  const auto reference = fixtures::referenceDecode(file);
  EXPECT_EQ(drawn.surface.pixels(), reference.pixels);
  // The damage is real: the bottom row is libjpeg's fill, not the picture.
  EXPECT_NE(rows(drawn.surface.pixels(), 453, 452, 1),
            rows(fixtures::referenceDecode(whole).pixels, 453, 452, 1));
}

// Cut at 4096 bytes, just after, and further into the scan data.
INSTANTIATE_TEST_SUITE_P(Jpeg, JpegTruncated, testing::Values(4096u, 4097u, 10000u));

// A copy of the scan header put into the middle of the scan data: libjpeg fills the rest of the
// scan with its neutral grey (warning only), then finds a second scan where it expects the end
// of the image, a fatal error at the end of decoding.
Bytes withScanHeaderInTheMiddle(const Bytes& file) {
  const std::size_t header = fixtures::markerOffset(file, 0xDA);
  const std::size_t data = fixtures::scanDataOffset(file);
  // The 2 bytes left out are the end-of-image marker, so this is the midpoint of the compressed
  // data alone.
  std::size_t middle = data + (file.size() - 2 - data) / 2;
  // In scan data an FF byte belongs together with the byte after it. Moving one byte on keeps the
  // inserted header from splitting such a pair.
  if (file[middle - 1] == 0xFF) ++middle;
  Bytes damaged(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(middle));
  damaged.insert(damaged.end(), file.begin() + static_cast<std::ptrdiff_t>(header),
                 file.begin() + static_cast<std::ptrdiff_t>(data));
  damaged.insert(damaged.end(), file.begin() + static_cast<std::ptrdiff_t>(middle), file.end());
  return damaged;
}

// FAIL leaves only this function, so a caller carries on with its remaining checks even when no
// error was raised.
void expectJpegError(pictures::TJPEGImage& image, toolkit::Canvas& canvas, int code) {
  try {
    image.draw(canvas, 0, 0);
    FAIL() << "expected EJPEG";
  } catch (const pictures::EJPEG& e) {
    EXPECT_EQ(e.message(), "JPEG error #" + std::to_string(code));
    EXPECT_EQ(e.messageCode(), code);
  }
}

TEST(JpegDecodeTest, FatalErrorAfterDecodingKeepsTheRowsAndIsReportedOnce) {
  const Bytes intact = fixtures::encodeJpeg({.width = 453, .height = 453});
  const Bytes damaged = withScanHeaderInTheMiddle(intact);
  Drawn drawn(damaged);
  toolkit::Canvas canvas(drawn.surface);
  // The counter keeps running across tests, so only its growth from here on is meaningful.
  const std::size_t before = pictures::jpegDecodeCount();

  expectJpegError(*drawn.image, canvas, JERR_EOI_EXPECTED);
  EXPECT_EQ(drawn.surface.pixels(), std::vector<Color>(453 * 453, kSentinel));  // nothing shown

  // The second draw shows the rows kept from the failed decoding without decoding again, hence a
  // count of exactly one more.
  EXPECT_NO_THROW(drawn.image->draw(canvas, 0, 0));
  EXPECT_EQ(pictures::jpegDecodeCount(), before + 1);
  const std::vector<Color>& shown = drawn.surface.pixels();
  EXPECT_EQ(shown, fixtures::referenceDecode(damaged).pixels);
  const std::vector<Color> whole = fixtures::referenceDecode(intact).pixels;
  // The top 16 rows come before the inserted header and so match the intact file, while the last
  // row lies after it and is plain grey.
  EXPECT_EQ(rows(shown, 453, 0, 16), rows(whole, 453, 0, 16));
  EXPECT_EQ(rows(shown, 453, 452, 1), std::vector<Color>(453, platform::rgb(128, 128, 128)));
}

// Quantisation table 3, which the file does not define, for the first component: the header
// reads, starting the decompressor fails.
Bytes withUndefinedQuantTable(Bytes file) {
  const std::size_t frame = fixtures::markerOffset(file, 0xC0);
  // The offset adds up to 12 bytes from the marker. Table number 3 is within the permitted 0 to 3,
  // which is why the header itself is accepted and only the missing table causes the failure.
  file[frame + 2 + 2 + 6 + 2] = 3;  // length, P Y X Nf, then C H/V Tq of component 1
  return file;
}

TEST(JpegDecodeTest, FatalErrorBeforeSizingLeavesAnEmptyPicture) {
  const Bytes file = withUndefinedQuantTable(fixtures::encodeJpeg({.width = 40, .height = 30}));
  Drawn drawn(file);
  EXPECT_EQ(drawn.image->width(), 40);
  // Must be asked before drawing: the answer rests on the header until decoding has failed, and
  // then turns false.
  EXPECT_TRUE(drawn.image->coversItsSize()) << "as a JPEG picture is expected to";
  toolkit::Canvas canvas(drawn.surface);
  expectJpegError(*drawn.image, canvas, JERR_NO_QUANT_TABLE);
  EXPECT_NO_THROW(drawn.image->draw(canvas, 0, 0));
  EXPECT_TRUE(drawn.image->decodedBitmap()->empty());
  EXPECT_FALSE(drawn.image->coversItsSize()) << "what lies beneath shows through";
  EXPECT_EQ(drawn.surface.pixels(), std::vector<Color>(40 * 30, kSentinel));
}

TEST(JpegDecodeTest, AFailedDecodingIsNotReleasedSoItsErrorIsNotMetAgain) {
  const Bytes file = withUndefinedQuantTable(fixtures::encodeJpeg({.width = 40, .height = 30}));
  Drawn drawn(file);
  toolkit::Canvas canvas(drawn.surface);
  expectJpegError(*drawn.image, canvas, JERR_NO_QUANT_TABLE);
  const std::size_t decodes = pictures::jpegDecodeCount();
  // Releasing normally makes the next draw decode again. After a failure it must keep the decoded
  // state, or that draw would raise the same error a second time.
  drawn.image->releaseDecodedPixels();
  EXPECT_TRUE(drawn.image->decoded());
  EXPECT_NO_THROW(drawn.image->draw(canvas, 0, 0));
  EXPECT_EQ(pictures::jpegDecodeCount(), decodes);
}

// The frame header's height and width replaced, the rest of the file unchanged.
Bytes withFrameSize(Bytes file, int width, int height) {
  // The marker, length and precision take 5 bytes, then come height and width, high byte first.
  // 60000 is 0xEA60 and is stored as EA, 60.
  const std::size_t frame = fixtures::markerOffset(file, 0xC0);
  file[frame + 5] = static_cast<std::uint8_t>(height >> 8);
  file[frame + 6] = static_cast<std::uint8_t>(height);
  file[frame + 7] = static_cast<std::uint8_t>(width >> 8);
  file[frame + 8] = static_cast<std::uint8_t>(width);
  return file;
}

TEST(JpegDecodeTest, HugeFrameIsRefusedBeforeAnyPixelMemory) {
  const Bytes file = withFrameSize(fixtures::encodeJpeg({.width = 16, .height = 16}), 60000, 60000);
  auto image = std::make_unique<pictures::TJPEGImage>();
  image->loadFromPayload(file);
  EXPECT_EQ(image->width(), 60000);
  // A small surface is used instead of Drawn, which would allocate one of the picture's full size:
  // 60000 * 60000 is 3.6 billion pixels.
  platform::PixelSurface surface(8, 8, kSentinel);
  toolkit::Canvas canvas(surface);
  expectJpegError(*image, canvas, JERR_IMAGE_TOO_BIG);
  EXPECT_TRUE(image->decodedBitmap()->empty());
}

}  // namespace
