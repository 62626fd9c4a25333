/*
 * Builds BMP files in memory from recipes, loads them into a TBitmap and compares the pixels, or
 * the exception raised, with hand-written expectations. Case tables feed two parameterised tests,
 * one for readable formats and one for damaged files, and single tests cover payloads that are
 * empty or end inside the rows. Apart from the empty payload, the loads under test run once with
 * Copy and once with Static storage, which must give the same result. A rejected load must also
 * leave the picture loaded before it unchanged.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "pictures/bitmap.h"
#include "tests/pictures/fixtures/bmp_fixture.h"
#include "toolkit/exceptions.h"

namespace {

using fixtures::BmpRecipe;
using platform::Color;
using platform::rgb;

constexpr Color kRed = rgb(255, 0, 0), kGreen = rgb(0, 255, 0), kBlue = rgb(0, 0, 255);
constexpr Color kWhite = platform::clWhite, kBlack = platform::clBlack;

using pictures::PayloadStorage;

// A file's bytes, kept while the test runs, are as good as the program's own for Static storage.
constexpr PayloadStorage kStorages[] = {PayloadStorage::Copy, PayloadStorage::Static};

// Walks the rows from the top and each row from the left, so the pixel at x, y lands at index y *
// width + x. Expected lists must be written in that order, even for files that store the bottom
// row first.
std::vector<Color> pixelsOf(const pictures::TBitmap& bitmap) {
  std::vector<Color> pixels;
  for (int y = 0; y < bitmap.height(); ++y)
    for (int x = 0; x < bitmap.width(); ++x) pixels.push_back(bitmap.pixel(x, y));
  return pixels;
}

struct FormatCase {
  std::string name;
  BmpRecipe recipe;
  std::vector<Color> expected;  // top-down
  friend void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }
};

// The indices are one per pixel, top row first, even at 4 or 1 bits: ten pixels at 1 bit need ten
// entries, not two bytes. colorsUsed keeps the recipe's default, so a short table has to set it
// separately.
BmpRecipe indexed(int bits, int width, int height, std::vector<Color> palette,
                  std::vector<std::uint8_t> indices) {
  BmpRecipe recipe;
  recipe.bitsPerPixel = bits;
  recipe.width = width;
  recipe.height = height;
  recipe.palette = std::move(palette);
  recipe.indices = std::move(indices);
  return recipe;
}

// The recipe is taken by value, so several cases can vary the same rgb24 without affecting each
// other. The change is a plain function pointer, which only accepts lambdas that capture nothing.
BmpRecipe with(BmpRecipe recipe, void (*change)(BmpRecipe&)) {
  change(recipe);
  return recipe;
}

std::vector<FormatCase> formatCases() {
  const std::vector<Color> six = {kRed, kGreen, kBlue, kWhite, kBlack, rgb(1, 2, 3)};
  const BmpRecipe rgb24 = fixtures::bmp24(3, 2, six);
  std::vector<Color> palette256(256, kBlack);
  palette256[7] = kRed;
  palette256[255] = kWhite;
  // Channel values that survive being stored in five bits: 16 of 31 widens to 132, 8 of 31 to 66,
  // and 31 to 255. Other values would come back rounded and could not be compared exactly.
  const std::vector<Color> sixteen = {rgb(255, 0, 132), rgb(66, 255, 0), rgb(0, 0, 0),
                                      rgb(132, 66, 255)};
  // Three pixels of 24 bits take 9 bytes, padded to 12, so an image size of 12 in the last case
  // covers just the bottom row and the top one reads as black. In the short-table case, index 200
  // lies past the two entries and also gives black.
  return {
      {"Rgb24OddWidthBottomUp", rgb24, six},
      {"Rgb24TopDown", with(rgb24, [](BmpRecipe& r) { r.topDown = true; }), six},
      {"Rgb32", with(rgb24, [](BmpRecipe& r) { r.bitsPerPixel = 32; }), six},
      {"Rgb16FiveFiveFive",
       with(fixtures::bmp24(2, 2, sixteen), [](BmpRecipe& r) { r.bitsPerPixel = 16; }), sixteen},
      {"Rgb24WithSkippedTable",
       with(rgb24,
            [](BmpRecipe& r) {
              // A 24-bit file does not need a table, but its rows start after one if it is there.
              // A reader that ignored these two entries would take their bytes for the first
              // pixels.
              r.palette = {kRed, kRed};
              r.colorsUsed = 2;
            }),
       six},
      {"Rgb24LongInfoHeader", with(rgb24, [](BmpRecipe& r) { r.infoHeaderSize = 124; }), six},
      {"Indexed8", indexed(8, 3, 1, palette256, {7, 255, 0}), {kRed, kWhite, kBlack}},
      {"Indexed8ShortTableIndexBeyondIsBlack",
       with(indexed(8, 2, 1, {kRed, kGreen}, {1, 200}), [](BmpRecipe& r) { r.colorsUsed = 2; }),
       {kGreen, kBlack}},
      {"Indexed4HighNibbleFirst",
       indexed(4, 3, 1,
               {kBlack, kRed, kGreen, kBlue, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite, kWhite,
                kWhite, kWhite, kWhite, kWhite, kWhite},
               {1, 2, 3}),
       {kRed, kGreen, kBlue}},
      {"Indexed1MostSignificantBitFirst",
       indexed(1, 10, 1, {kBlack, kWhite}, {1, 0, 0, 0, 0, 0, 0, 1, 1, 0}),
       {kWhite, kBlack, kBlack, kBlack, kBlack, kBlack, kBlack, kWhite, kWhite, kBlack}},
      {"CoreHeaderIndexed8",
       with(indexed(8, 2, 1, {kBlue, kRed}, {1, 0}),
            [](BmpRecipe& r) {
              // The core header has no field for the number of colours, so an 8-bit file of this
              // kind carries the full 256 entries. The two real colours are therefore padded with
              // black.
              r.coreHeader = true;
              r.palette.resize(256, kBlack);
            }),
       {kRed, kBlue}},
      {"ImageSizeCoversOnlyTheBottomRow",
       with(rgb24, [](BmpRecipe& r) { r.imageSize = 12; }),
       {kBlack, kBlack, kBlack, kWhite, kBlack, rgb(1, 2, 3)}},
  };
}

class BitmapFormats : public testing::TestWithParam<FormatCase> {};

TEST_P(BitmapFormats, ReadsPixelsTopDown) {
  const FormatCase& c = GetParam();
  const auto bytes = fixtures::encodeBmp(c.recipe);
  for (PayloadStorage storage : kStorages) {
    pictures::TBitmap bitmap;
    bitmap.loadFromPayload(bytes, storage);
    // The sizes are asserted before the pixels, since a picture of the wrong shape could hold the
    // same list of colours.
    ASSERT_EQ(bitmap.width(), c.recipe.width);
    ASSERT_EQ(bitmap.height(), c.recipe.height);
    EXPECT_EQ(bitmap.bitsPerPixel(), c.recipe.bitsPerPixel);
    EXPECT_EQ(pixelsOf(bitmap), c.expected)
        << (storage == PayloadStorage::Static ? "static" : "copy");
  }
}

INSTANTIATE_TEST_SUITE_P(Bmp, BitmapFormats, testing::ValuesIn(formatCases()),
                         [](const auto& info) { return info.param.name; });

TEST(BitmapReaderTest, PayloadEndingInsideTheRowsLeavesTheMissingBytesZero) {
  // Bottom-up rows: the payload holds the bottom row and one pixel of the top row.
  auto bmp24 =
      fixtures::encodeBmp(fixtures::bmp24(3, 2, {kRed, kRed, kRed, kGreen, kGreen, kGreen}));
  // 54 bytes of headers, 12 for the padded bottom row and 3 for the first pixel of the top row.
  // The other two pixels of that row are missing and must read as black.
  bmp24.resize(54 + 12 + 3);
  // Entry 0 is blue so that a missing byte shows up as index 0 looked up in the table. Black here
  // would mean that missing pixels bypassed the palette.
  std::vector<Color> table(256, kGreen);
  table[0] = kBlue;
  auto bmp8 = fixtures::encodeBmp(indexed(8, 2, 2, table, {1, 1, 1, 1}));
  // The table takes 256 * 4 = 1024 bytes, and a row of two indices is padded to 4.
  bmp8.resize(54 + 1024 + 4);  // the bottom row only
  for (PayloadStorage storage : kStorages) {
    pictures::TBitmap direct;
    direct.loadFromPayload(bmp24, storage);
    EXPECT_EQ(pixelsOf(direct), (std::vector<Color>{kRed, kBlack, kBlack, kGreen, kGreen, kGreen}));
    pictures::TBitmap paletted;
    paletted.loadFromPayload(bmp8, storage);
    EXPECT_EQ(pixelsOf(paletted), (std::vector<Color>{kBlue, kBlue, kGreen, kGreen}));
  }
}

// The first load puts a picture in place, so the test shows that an empty payload clears it
// without raising an error, rather than leaving the old one.
TEST(BitmapReaderTest, EmptyPayloadGivesAnEmptyBitmap) {
  pictures::TBitmap bitmap;
  bitmap.loadFromPayload(fixtures::encodeBmp(fixtures::bmp24(1, 1, {kRed})));
  bitmap.loadFromPayload({});
  EXPECT_TRUE(bitmap.empty());
  EXPECT_EQ(bitmap.width(), 0);
}

struct RejectCase {
  std::string name;
  std::vector<std::uint8_t> payload;
  std::string errorClass;
  friend void PrintTo(const RejectCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<std::uint8_t> bytesOf(BmpRecipe recipe, void (*change)(BmpRecipe&)) {
  change(recipe);
  return fixtures::encodeBmp(recipe);
}

// The bytes of a 1 × 1 file with the 32-bit field at `offset` replaced.
std::vector<std::uint8_t> patched(std::size_t offset, std::uint32_t value) {
  // The field is written low byte first, as BMP stores it. Offset 14 follows the 14-byte file
  // header and holds the size of the info header, so a value of 20 becomes the bytes 20, 0, 0, 0
  // there.
  auto bytes = fixtures::encodeBmp(fixtures::bmp24(1, 1, {kRed}));
  for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
  return bytes;
}

// Values that make no sense give EInvalidGraphic, while a header or colour table reaching past the
// payload gives EReadError. INT32_MIN has no positive counterpart in 32 bits, so negating it as a
// top-down height would overflow. With 0xFFFFFFFF colours, 54 + 4 * count would wrap to 50 in
// 32-bit arithmetic and appear to fit.
std::vector<RejectCase> rejectCases() {
  const BmpRecipe one = fixtures::bmp24(1, 1, {kRed});
  const std::string invalid = "EInvalidGraphic", readError = "EReadError";
  auto tableCut = fixtures::encodeBmp(indexed(8, 1, 1, std::vector<Color>(256, kRed), {0}));
  // Keeps 100 of the 256 entries. Unlike missing rows, which are filled with zeros, a table that
  // ends early is an error.
  tableCut.resize(54 + 400);
  return {
      {"RunLength8", bytesOf(one, [](BmpRecipe& r) { r.compression = 1; }), invalid},
      {"RunLength4", bytesOf(one, [](BmpRecipe& r) { r.compression = 2; }), invalid},
      {"BitFields", bytesOf(one, [](BmpRecipe& r) { r.compression = 3; }), invalid},
      {"DepthTwo", bytesOf(one, [](BmpRecipe& r) { r.bitsPerPixel = 2; }), invalid},
      {"DepthZero", bytesOf(one, [](BmpRecipe& r) { r.bitsPerPixel = 0; }), invalid},
      {"WidthZero", bytesOf(one, [](BmpRecipe& r) { r.headerWidth = 0; }), invalid},
      {"HeightZero", bytesOf(one, [](BmpRecipe& r) { r.headerHeight = 0; }), invalid},
      {"NegativeWidth", bytesOf(one, [](BmpRecipe& r) { r.headerWidth = -5; }), invalid},
      {"SmallestHeight", bytesOf(one, [](BmpRecipe& r) { r.headerHeight = INT32_MIN; }), invalid},
      {"LargestWidth", bytesOf(one, [](BmpRecipe& r) { r.headerWidth = INT32_MAX; }), invalid},
      {"SideBeyondLimit", bytesOf(one, [](BmpRecipe& r) { r.headerWidth = 20000; }), invalid},
      {"AreaBeyondLimit", bytesOf(one, [](BmpRecipe& r) { r.headerWidth = r.headerHeight = 8000; }),
       invalid},
      {"UnknownHeaderSize", patched(14, 20), invalid},
      {"HeaderSizeBeyondPayload", patched(14, 0xFFFFFFF0), readError},
      {"ColoursUsedBeyondPayload", bytesOf(one, [](BmpRecipe& r) { r.colorsUsed = 0xFFFFFFFF; }),
       readError},
      {"ColourTableCutShort", tableCut, readError},
  };
}

class BitmapRejects : public testing::TestWithParam<RejectCase> {};

// Rows left unconverted until drawn are no excuse to accept a damaged file: it fails at load.
TEST_P(BitmapRejects, RaisesAtLoadWithoutTouchingTheBitmap) {
  const RejectCase& c = GetParam();
  for (PayloadStorage storage : kStorages) {
    pictures::TBitmap bitmap;
    // A green picture is loaded first, so that a failed load which had already changed the size or
    // the pixels would be noticed below.
    bitmap.loadFromPayload(fixtures::encodeBmp(fixtures::bmp24(1, 1, {kGreen})));
    try {
      bitmap.loadFromPayload(c.payload, storage);
      ADD_FAILURE() << "expected " << c.errorClass;
    } catch (const toolkit::Exception& e) {
      // The base class is caught and the class name compared, so one handler serves both kinds of
      // error.
      EXPECT_EQ(e.className(), c.errorClass);
      EXPECT_EQ(e.message(),
                c.errorClass == "EReadError" ? "Stream read error" : "Bitmap image is not valid");
    }
    ASSERT_EQ(bitmap.width(), 1);
    EXPECT_EQ(bitmap.pixel(0, 0), kGreen);
  }
}

INSTANTIATE_TEST_SUITE_P(Bmp, BitmapRejects, testing::ValuesIn(rejectCases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
