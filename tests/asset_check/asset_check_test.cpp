/*
 * Feeds checkAsset synthetic JPEG and BMP files, sound or with a deliberate defect, and compares
 * the fault lines word for word. Recipe helpers build files that satisfy a catalogue entry;
 * faultCases alters them and pairs the bytes with the expected text, and one parameterised test
 * runs the cases. Separate tests cover the rule on which files may share their bytes, and run the
 * folder check on the real assets and on a wrong directory.
 */
#include "asset_check/asset_check.h"

// jpeglib.h uses FILE without declaring it.
// clang-format off
#include <cstdio>
#include <jpeglib.h>
// clang-format on
#include <gtest/gtest.h>
#include <jerror.h>

#include <string>
#include <vector>

#include "asset_check/asset_arrow.h"
#include "asset_check/asset_catalogue.h"
#include "asset_check/asset_folder_check.h"
#include "tests/pictures/fixtures/bmp_fixture.h"
#include "tests/pictures/fixtures/jpeg_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using fixtures::BmpRecipe;
using fixtures::JpegRecipe;
using platform::Color;

// Hands out a reference to the found entry, not a copy, because the shared-payload test keeps its
// address. A mistyped name throws instead of leading to a null dereference.
const asset_check::CatalogueEntry& entry(std::string_view window, std::string_view control) {
  const asset_check::CatalogueEntry* found = asset_check::findCatalogueEntry(window, control);
  if (!found) throw std::logic_error("no catalogue entry");
  return *found;
}

// The default size is the one Form1's diagram entries used here require. A caller's recipe
// replaces the default as a whole, so width and height have to be given again along with the field
// being changed.
Bytes diagram(JpegRecipe recipe = {.width = 453, .height = 453}) {
  return fixtures::encodeJpeg(recipe);
}

// Overwrites the first occurrence in place, so the file keeps its length and later segments keep
// their offsets. `from` must occur in the bytes, and `to` must fit in what follows.
Bytes replaced(Bytes bytes, std::string_view from, std::string_view to) {
  const auto at = std::search(bytes.begin(), bytes.end(), from.begin(), from.end());
  std::copy(to.begin(), to.end(), at);
  return bytes;
}

// Counted from the SOF0 marker: marker 2 bytes, length 2, precision 1, height 2, width 2 and
// component count 1 make 10; the first component's id and sampling byte follow, so byte 12 selects
// its quantisation table. Table 3 is not defined in the file, so the structure still parses and
// only decoding fails.
Bytes withUndefinedQuantTable(Bytes file) {
  file[fixtures::markerOffset(file, 0xC0) + 12] = 3;
  return file;
}

// Pixels are listed row by row from the top, so the one at column x, row y is element y * 17 + x.
BmpRecipe arrowRecipe(asset_check::FixedDrawing drawing) {
  std::vector<Color> pixels;
  for (int y = 0; y < 15; ++y)
    for (int x = 0; x < 17; ++x)
      pixels.push_back(asset_check::arrowPixelIsBlack(drawing, x, y) ? platform::clBlack
                                                                     : platform::clWhite);
  return fixtures::bmp24(17, 15, pixels);
}

// A title banner: blue blocks on white, the bottom-left pixel white.
BmpRecipe bannerRecipe(Color ink = platform::rgb(0, 0, 255)) {
  std::vector<Color> pixels;
  // Blocks are 10 pixels wide and 12 high. The limit y < 40 keeps the foot white: at x = 0, y = 47
  // the sum is 0 + 3, which is odd, and the bottom-left pixel would otherwise get the ink.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 297; ++x)
      pixels.push_back((x / 10 + y / 12) % 2 && y < 40 ? ink : platform::clWhite);
  return fixtures::bmp24(297, 48, pixels);
}

// The maker-name banner: 8 bits, white as entry 255, blue as entry 1.
BmpRecipe makerBannerRecipe() {
  BmpRecipe recipe;
  recipe.bitsPerPixel = 8;
  recipe.width = 235;
  recipe.height = 56;
  recipe.palette.assign(256, platform::clWhite);
  recipe.palette[1] = platform::rgb(0, 0, 255);
  // Column 0 never gets entry 1, since 0 % 7 is not 3, so the bottom-left pixel uses entry 255 as
  // required.
  for (int y = 0; y < 56; ++y)
    for (int x = 0; x < 235; ++x) recipe.indices.push_back(x % 7 == 3 && y < 50 ? 1 : 255);
  return recipe;
}

// The recipe is taken by value, so a change made for one case does not leak into others that start
// from the same recipe.
template <typename Change>
Bytes bmp(BmpRecipe recipe, Change change) {
  change(recipe);
  return fixtures::encodeBmp(recipe);
}

// The name becomes the test's suffix, so it has to be unique and made of letters, digits or
// underscores only.
struct FaultCase {
  std::string name;
  std::string_view window, control;
  Bytes file;
  std::vector<std::string> expected;  // exact fault lines; empty for a sound file
  // Makes GoogleTest print the case's name in place of the bytes of the whole file.
  friend void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }
};

std::vector<FaultCase> faultCases() {
  using asset_check::FixedDrawing;
  const BmpRecipe forward = arrowRecipe(FixedDrawing::ForwardArrow);
  // Has the size that Form3 Image2 requires, so that only the faults of the progressive format are
  // reported.
  const Bytes progressive =
      fixtures::encodeJpeg({.width = 470, .height = 637, .progressive = true});
  // Counted from the encoded file, because the number of scans is the encoder's choice.
  const std::string scans = std::to_string(fixtures::scanOffsets(progressive).size());
  const Bytes whole = diagram();
  // Half the file ends well before the end-of-image marker.
  const Bytes cut(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(whole.size() / 2));
  // A row takes 17 × 3 = 51 bytes, padded to 52, and 15 rows take 780. The RowsEndEarly case drops
  // the last 10, leaving 770. Rows are stored bottom-up, so the loss falls in row 0, from byte 42
  // on: 42 / 3 = 14, hence three differing pixels starting at column 14.
  const Bytes arrow = fixtures::encodeBmp(forward);
  // A defect is meant to yield just the lines listed, so the rest of the file has to satisfy its
  // entry. Single pixels are addressed as row * width + column: 7 * 17 + 4 is column 4 of row 7,
  // black in the forward arrow, and 47 * 297 is the banner's bottom-left pixel.
  return {
      {"SoundDiagram", "Form1", "Image18", whole, {}},
      {"SoundArrow", "Form1", "Panah1", fixtures::encodeBmp(forward), {}},
      {"SoundBackArrow",
       "Form1",
       "Image61",
       fixtures::encodeBmp(arrowRecipe(FixedDrawing::BackArrow)),
       {}},
      {"SoundBanner", "Form1", "Image64", fixtures::encodeBmp(bannerRecipe()), {}},
      {"SoundMakerBanner", "Form1", "Image63", fixtures::encodeBmp(makerBannerRecipe()), {}},
      {"DiagramSize",
       "Form1",
       "Image18",
       diagram({.width = 450, .height = 453}),
       {"Form1 Image18: 450 × 453, must be 453 × 453"}},
      {"Progressive",
       "Form3",
       "Image2",
       progressive,
       {"Form3 Image2: frame type SOF2, must be baseline SOF0 (it is progressive)",
        "Form3 Image2: " + scans + " scans, must be one"}},
      {"LumaNotSubsampled",
       "Form1",
       "Image1",
       diagram({.width = 453, .height = 453, .lumaSampling = 1}),
       {"Form1 Image1: Y sampled 1 × 1, must be 2 × 2"}},
      {"RestartInterval",
       "Form1",
       "Image1",
       diagram({.width = 453, .height = 453, .restartInterval = 3}),
       {"Form1 Image1: restart interval of 3 MCUs, must be none"}},
      {"Grayscale",
       "Form2",
       "Image1",
       fixtures::encodeJpeg({.width = 909, .height = 617, .grayscale = true}),
       {"Form2 Image1: 1 components, must be 3 (Y, Cb, Cr)"}},
      {"NotJfif",
       "Form1",
       "Image1",
       replaced(diagram(), std::string_view("JFIF\0", 5), "XXXX"),
       {"Form1 Image1: not a JFIF file (no JFIF APP0 segment)"}},
      {"NotJpeg",
       "Form1",
       "Image1",
       Bytes{'h', 'e', 'l', 'l', 'o'},
       {"Form1 Image1: not a JPEG file (no start-of-image marker)"}},
      {"CutShort",
       "Form1",
       "Image1",
       cut,
       {"Form1 Image1: broken JPEG structure: it ends without an end-of-image marker"}},
      {"ViewerCannotDecode",
       "Form1",
       "Image1",
       withUndefinedQuantTable(diagram()),
       {"Form1 Image1: the viewer cannot decode it: JPEG error #" +
        std::to_string(JERR_NO_QUANT_TABLE)}},
      {"ArrowPixel",
       "Form1",
       "Panah1",
       bmp(forward, [](BmpRecipe& r) { r.colours[7 * 17 + 4] = platform::clWhite; }),
       {"Form1 Panah1: 1 pixels differ from the forward arrow, the first at column 4, row 7"}},
      {"ArrowMirrored",
       "Form1",
       "Panah2",
       fixtures::encodeBmp(arrowRecipe(FixedDrawing::BackArrow)),
       {"Form1 Panah2: 96 pixels differ from the forward arrow, the first at column 1, row 1"}},
      {"BottomLeftNotWhite",
       "Form1",
       "Image64",
       bmp(bannerRecipe(), [](BmpRecipe& r) { r.colours[47 * 297] = platform::rgb(0, 0, 255); }),
       {"Form1 Image64: bottom-left pixel (0, 0, 255), must be white"}},
      {"ThirdColour",
       "Form1",
       "Image64",
       bmp(bannerRecipe(), [](BmpRecipe& r) { r.colours[5] = platform::rgb(254, 255, 255); }),
       {"Form1 Image64: holds (0, 0, 255) (254, 255, 255) (255, 255, 255); must hold exactly white "
        "and (0, 0, 255)"}},
      {"WrongInk",
       "Form1",
       "Image65",
       bmp(bannerRecipe(platform::rgb(0, 0, 255)),
           [](BmpRecipe& r) {
             // Image65 is 282 wide, not 297. The pixels are cut to the new count, not cropped by
             // row, so the blocks shift but the two colours remain. The new bottom-left pixel, 47
             // * 282 = 13254, comes from row 44 of the old banner, which is white, so only the ink
             // is at fault.
             r.width = 282;
             r.colours.resize(282 * 48, platform::clWhite);
           }),
       {"Form1 Image65: holds (0, 0, 255) (255, 255, 255); must hold exactly white and (0, 128, "
        "255)"}},
      {"Depth32",
       "Form2",
       "Image2",
       bmp(fixtures::bmp24(176, 208, std::vector<Color>(176 * 208, 0x808080)),
           [](BmpRecipe& r) { r.bitsPerPixel = 32; }),
       {"Form2 Image2: depth 32 bits, must be 24"}},
      {"TopDown",
       "Form2",
       "Image2",
       bmp(fixtures::bmp24(176, 208, std::vector<Color>(176 * 208, 0x808080)),
           [](BmpRecipe& r) { r.topDown = true; }),
       {"Form2 Image2: rows stored top-down, must be bottom-up"}},
      {"RunLength",
       "Form1",
       "Panah3",
       bmp(forward, [](BmpRecipe& r) { r.compression = 1; }),
       {"Form1 Panah3: compressed (method 1), must be uncompressed"}},
      {"NotBm",
       "Form1",
       "Panah3",
       bmp(forward, [](BmpRecipe& r) { r.type = "BA"; }),
       {"Form1 Panah3: not a BMP file (type \"BA\", must be \"BM\")"}},
      {"TwoPlanes",
       "Form1",
       "Panah3",
       bmp(forward, [](BmpRecipe& r) { r.planes = 2; }),
       {"Form1 Panah3: 2 colour planes, must be 1"}},
      {"RowsEndEarly",
       "Form1",
       "Panah1",
       Bytes(arrow.begin(), arrow.end() - 10),
       {"Form1 Panah1: pixel rows end early: 770 of 780 bytes",
        "Form1 Panah1: 3 pixels differ from the forward arrow, the first at column 14, row 0"}},
      {"ShorterThanHeaders",
       "Form1",
       "Panah1",
       Bytes(30, 0),
       {"Form1 Panah1: only 30 bytes, shorter than the BMP headers"}},
      {"SixteenEntryTable",
       "Form1",
       "Image63",
       bmp(makerBannerRecipe(),
           [](BmpRecipe& r) {
             r.palette.resize(16);
             r.colorsUsed = 16;
             r.palette[0] = platform::clWhite;
             // Entry 255 no longer exists in the shortened table, so the white pixels move to
             // entry 0 and the blue ones keep entry 1. This gives two faults: the table's size and
             // the entry of the bottom-left pixel.
             for (auto& i : r.indices) i = i == 255 ? 0 : 1;
           }),
       {"Form1 Image63: colour table of 16 entries, must be 256",
        "Form1 Image63: bottom-left pixel uses colour table entry 0, must use entry 255"}},
      {"BottomLeftEntryNot255",
       "Form1",
       "Image63",
       bmp(makerBannerRecipe(),
           [](BmpRecipe& r) {
             r.palette[0] = platform::clWhite;
             // The first pixel of the last row, 55. Entry 0 is white too, so the picture looks the
             // same and only the entry number is wrong.
             r.indices[55 * 235] = 0;
           }),
       {"Form1 Image63: bottom-left pixel uses colour table entry 0, must use entry 255"}},
  };
}

class AssetFaults : public testing::TestWithParam<FaultCase> {};

TEST_P(AssetFaults, NamesEachFaultInPlainWords) {
  const FaultCase& c = GetParam();
  // Compares the whole list, so an extra line, a missing one or a different order fails as well.
  EXPECT_EQ(asset_check::checkAsset(entry(c.window, c.control), c.file), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Files, AssetFaults, testing::ValuesIn(faultCases()),
                         [](const auto& info) { return info.param.name; });

TEST(AssetCheckTest, ArrowPairsMustShareTheirBytesAndAllOthersDiffer) {
  const Bytes forward = fixtures::encodeBmp(arrowRecipe(asset_check::FixedDrawing::ForwardArrow));
  const Bytes back = fixtures::encodeBmp(arrowRecipe(asset_check::FixedDrawing::BackArrow));
  // These sizes do not match the catalogue, which does not matter here: checkSharedPayloads looks
  // at whether bytes are equal, not at the pictures.
  const Bytes picture = diagram({.width = 16, .height = 16});
  std::vector<asset_check::AssetFile> files = {
      {&entry("Form1", "Panah1"), forward},
      {&entry("Form1", "Panah2"), forward},
      {&entry("Form1", "Panah3"), back},
      {&entry("Form1", "Image61"), back},
      {&entry("Form1", "Image1"), picture},
      {&entry("Form3", "Image1"), diagram({.width = 8, .height = 8})},
  };
  EXPECT_TRUE(asset_check::checkSharedPayloads(files).empty());

  // Image61 now equals Panah1 and Panah2, which it must not, and differs from its partner Panah3,
  // so this one change yields three faults.
  files[3].bytes = forward;  // Image61 now the forward arrow
  files[5].bytes = picture;  // a photograph equal to a diagram
  // The faults come in the order of the files, by the first of the two and then the second.
  EXPECT_EQ(asset_check::checkSharedPayloads(files),
            (std::vector<std::string>{
                "Form1 Panah1 and Form1 Image61 carry the same bytes; only the arrow pairs may",
                "Form1 Panah2 and Form1 Image61 carry the same bytes; only the arrow pairs may",
                "Form1 Panah3 and Form1 Image61 must carry the same bytes",
                "Form1 Image1 and Form3 Image1 carry the same bytes; only the arrow pairs may"}));
}

TEST(AssetCheckTest, TheAssetsFolderHasNoFault) {
  const std::vector<std::string> faults = asset_check::checkAssetFolder(CORVULINE_ASSETS_DIR);
  // Reports each fault as a failure of its own, so one run lists them all.
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST(AssetCheckTest, AMissingFileIsAFault) {
  // One directory too deep: Form1/Image1.jpg is sought inside Form1 and not found. The macro has
  // to be a string literal for the two parts to join.
  const std::vector<std::string> faults =
      asset_check::checkAssetFolder(CORVULINE_ASSETS_DIR "/Form1");
  ASSERT_FALSE(faults.empty());
  EXPECT_EQ(faults.front(), "Form1 Image1: Form1/Image1.jpg is missing or cannot be read");
}

}  // namespace
