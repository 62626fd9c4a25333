/*
 * Checks tables of glyphs rendered in advance: the embedded one has to match what FreeType renders
 * from the scalable font, and a written table has to read back unchanged or, when damaged, be
 * refused. A table is read from bytes, lists its pixel sizes and hands over each size once through
 * take. The size taken then gives its glyphs by character. The first test takes its expectations
 * from a live face, the others from a small size made by hand.
 */
#include "toolkit/text/prerendered_glyphs.h"

#include <gtest/gtest.h>

#include <string>

#include "toolkit/text/embedded_fonts.h"
#include "toolkit/text/font_face.h"
#include "toolkit/text/freetype_library.h"

namespace {

using toolkit::FontFace;
using toolkit::GlyphImage;
using toolkit::PrerenderedGlyphs;
using toolkit::PrerenderedSize;
using toolkit::RenderedSize;

// An unknown key gives an empty span. Read as a glyph table, that has no sizes, so the check for
// an empty list of sizes catches a missing file.
std::span<const std::uint8_t> embeddedFont(std::span<const platform::EmbeddedBlob> fonts,
                                           std::string_view key) {
  const platform::EmbeddedBlob* blob = platform::findBlob(fonts, key);
  return blob != nullptr ? blob->bytes() : std::span<const std::uint8_t>{};
}

// Puts placement and size into one readable text for failure messages. Coverage is left out and
// has to be compared separately.
std::string describe(const GlyphImage& g) {
  return "left " + std::to_string(g.left) + " top " + std::to_string(g.top) + " " +
         std::to_string(g.width) + "x" + std::to_string(g.height) + " advance " +
         std::to_string(g.advance);
}

// Covers two edge cases: a glyph with a negative left and coverage from 0 to 255, one byte for
// each of its 2 × 2 pixels, and a space without pixels that still advances.
RenderedSize smallSize() {
  RenderedSize size;
  size.metrics = {.characterHeight = 5,
                  .ascent = 4,
                  .descent = 2,
                  .averageCharWidth = 3,
                  .underlineOffset = 1,
                  .underlineThickness = 1};
  size.glyphs[U'A'] = {
      .left = -1, .top = 4, .width = 2, .height = 2, .advance = 3, .coverage = {0, 255, 128, 7}};
  size.glyphs[U' '] = {.left = 0, .top = 0, .width = 0, .height = 0, .advance = 2, .coverage = {}};
  return size;
}

}  // namespace

// The embedded file must hold exactly what the live face renders, or text would change with it.
TEST(PrerenderedGlyphs, TheEmbeddedGlyphsAreWhatFreeTypeRendersLive) {
  PrerenderedGlyphs table = PrerenderedGlyphs::read(
      embeddedFont(corvulineEmbeddedFonts(), toolkit::kPrerenderedSansGlyphs));
  // Kept as a list of its own, because the loop takes the sizes out of the table one after
  // another.
  const std::vector<int> sizes = table.pixelSizes();
  ASSERT_FALSE(sizes.empty());
  // Declared outside the loop so that it outlives the faces opened from it.
  toolkit::FreeTypeLibrary library;
  for (const int pixelSize : sizes) {
    const std::optional<PrerenderedSize> kept = table.take(pixelSize);
    ASSERT_TRUE(kept.has_value()) << pixelSize;
    auto live = FontFace::openScaled(
        library.get(), embeddedFont(corvulineEmbeddedScalableFont(), toolkit::kScalableSansFont),
        pixelSize);
    const toolkit::FaceMetrics& m = live->metrics();
    const toolkit::FaceMetrics& k = kept->metrics;
    EXPECT_EQ(std::tie(k.characterHeight, k.ascent, k.descent, k.averageCharWidth,
                       k.underlineOffset, k.underlineThickness),
              std::tie(m.characterHeight, m.ascent, m.descent, m.averageCharWidth,
                       m.underlineOffset, m.underlineThickness))
        << pixelSize;
    // The loop below visits only the records that are present, so a missing character would show
    // up in this count alone.
    EXPECT_EQ(kept->records.size(), 95u) << pixelSize;
    for (const auto& [code, record] : kept->records) {
      const std::optional<GlyphImage> read = kept->glyph(code);
      ASSERT_TRUE(read.has_value()) << pixelSize << " px, U+" << static_cast<unsigned>(code);
      const GlyphImage& glyph = *read;
      const GlyphImage& rendered = live->glyph(code);
      EXPECT_EQ(describe(glyph), describe(rendered))
          << pixelSize << " px, U+" << static_cast<unsigned>(code);
      EXPECT_EQ(glyph.coverage, rendered.coverage)
          << pixelSize << " px, U+" << static_cast<unsigned>(code);
    }
  }
}

TEST(PrerenderedGlyphs, WhatIsWrittenIsReadBackOnceForEachSize) {
  const std::vector<std::uint8_t> file = PrerenderedGlyphs::write({{5, smallSize()}});
  PrerenderedGlyphs table = PrerenderedGlyphs::read(file);
  EXPECT_EQ(table.pixelSizes(), std::vector<int>{5});
  // Asking for a size the table lacks leaves the others in place: 5 can still be taken next.
  EXPECT_FALSE(table.take(6).has_value());
  const std::optional<PrerenderedSize> size = table.take(5);
  ASSERT_TRUE(size.has_value());
  EXPECT_EQ(size->metrics.ascent, 4);
  EXPECT_EQ(size->metrics.averageCharWidth, 3);
  ASSERT_EQ(size->records.size(), 2u);
  const std::optional<GlyphImage> a = size->glyph(U'A');
  ASSERT_TRUE(a.has_value());
  EXPECT_EQ(describe(*a), "left -1 top 4 2x2 advance 3");
  EXPECT_EQ(a->coverage, (std::vector<std::uint8_t>{0, 255, 128, 7}));
  EXPECT_EQ(size->glyph(U' ')->advance, 2);
  EXPECT_FALSE(size->glyph(U'B').has_value());
  // The first take removed the size from the table; what it returned belongs to the caller and was
  // used above without the table.
  EXPECT_FALSE(table.take(5).has_value());
}

// A file that is not one, or is cut short anywhere, gives no sizes: the text is then rendered
// live, as without the file.
TEST(PrerenderedGlyphs, AFileCutShortOrOfAnotherKindGivesNoSizes) {
  const std::vector<std::uint8_t> whole = PrerenderedGlyphs::write({{5, smallSize()}});
  // Tries each length from 0 to one byte short of the whole, so a cut in the middle of a field is
  // covered as well as one between fields.
  for (std::size_t length = 0; length < whole.size(); ++length) {
    const std::vector<std::uint8_t> cut(whole.begin(), whole.begin() + length);
    EXPECT_TRUE(PrerenderedGlyphs::read(cut).pixelSizes().empty()) << length << " bytes";
  }
  std::vector<std::uint8_t> otherKind = whole;
  // One changed byte in an otherwise whole file is enough for a refusal, here at byte 0 for the
  // kind and below at byte 4 for the version.
  otherKind[0] = 'X';
  EXPECT_TRUE(PrerenderedGlyphs::read(otherKind).pixelSizes().empty());
  std::vector<std::uint8_t> otherVersion = whole;
  otherVersion[4] = 2;
  EXPECT_TRUE(PrerenderedGlyphs::read(otherVersion).pixelSizes().empty());
}
