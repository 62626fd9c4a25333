/*
 * Checks the built-in asset catalogue for consistency and the formula for the arrow drawings pixel
 * by pixel. The catalogue test walks the entries once, tying class, depth, file name, transparency
 * and ink to one another, and collects names and paths in sets to find duplicates. The arrow test
 * pins chosen rows of the forward drawing, then derives the whole back drawing from it by
 * mirroring.
 */
#include "asset_check/asset_catalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "asset_check/asset_arrow.h"

namespace {

using asset_check::CatalogueEntry;

TEST(AssetCatalogueTest, HoldsTheEightyFourAssetsConsistently) {
  const auto entries = asset_check::catalogue();
  ASSERT_EQ(entries.size(), 84u);
  // 75 JPEG entries leave 9 bitmaps among the 84, and the 7 transparent ones are all bitmaps, as
  // the loop shows.
  EXPECT_EQ(std::ranges::count(entries, std::string_view("TJPEGImage"), &CatalogueEntry::classTag),
            75);
  EXPECT_EQ(std::ranges::count(entries, true, &CatalogueEntry::transparent), 7);
  std::set<std::string> names, files;
  for (const CatalogueEntry& e : entries) {
    const bool jpeg = e.classTag == "TJPEGImage";
    EXPECT_TRUE(jpeg || e.classTag == "TBitmap") << e.file;
    EXPECT_EQ(e.depth == 0, jpeg) << e.file;
    EXPECT_TRUE(e.file.ends_with(jpeg ? ".jpg" : ".bmp")) << e.file;
    // The path is built from window and control: Form1 and Image62 give "Form1/Image62." plus the
    // extension.
    EXPECT_TRUE(e.file.starts_with(std::string(e.window) + "/" + std::string(e.control) + "."))
        << e.file;
    EXPECT_FALSE(jpeg && e.transparent) << e.file;
    EXPECT_EQ(e.transparent, e.ink.has_value()) << e.file;
    if (!e.sameBytesAs.empty()) {
      // The twin is looked up in the entry's own window, so sameBytesAs holds a control name
      // alone.
      EXPECT_NE(asset_check::findCatalogueEntry(e.window, e.sameBytesAs), nullptr) << e.file;
    }
    EXPECT_TRUE(names.insert(std::string(e.window) + " " + std::string(e.control)).second)
        << e.file;
    EXPECT_TRUE(files.insert(std::string(e.file)).second) << e.file;
  }
  const CatalogueEntry* cover = asset_check::findCatalogueEntry("Form1", "Image62");
  ASSERT_NE(cover, nullptr);
  EXPECT_EQ(cover->width, 909);
  EXPECT_EQ(cover->height, 617);
  // The lookup distinguishes upper and lower case.
  EXPECT_EQ(asset_check::findCatalogueEntry("Form1", "image62"), nullptr);
}

TEST(AssetArrowTest, ForwardTrianglesPointRightAndTheBackOnesMirrorThem) {
  using asset_check::FixedDrawing;
  // Rows 0 and 14 are a blank border above and below the triangles.
  for (int column = 0; column < 17; ++column) {
    EXPECT_FALSE(asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, column, 0));
    EXPECT_FALSE(asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, column, 14));
    // Row 7 is the widest: columns 1 to 7 and 9 to 15.
    const bool black = (column >= 1 && column <= 7) || (column >= 9 && column <= 15);
    EXPECT_EQ(asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, column, 7), black)
        << column;
  }
  // Row 1 holds one pixel per triangle, on the upright sides (columns 1 and 9).
  EXPECT_TRUE(asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, 1, 1));
  EXPECT_FALSE(asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, 2, 1));
  EXPECT_TRUE(asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, 9, 13));
  // Column c mirrors to 16 − c: 0 pairs with 16, and the middle column 8 with itself.
  for (int row = 0; row < 15; ++row)
    for (int column = 0; column < 17; ++column)
      EXPECT_EQ(asset_check::arrowPixelIsBlack(FixedDrawing::BackArrow, column, row),
                asset_check::arrowPixelIsBlack(FixedDrawing::ForwardArrow, 16 - column, row));
}

}  // namespace
