/*
 * Checks drawn text by its pixels: a string is drawn on a surface of one colour, and the pixels
 * that no longer have that colour form a set. drawnOn makes the surface, changedPixels collects
 * the set and inkedPixels does both. No glyph shape is written down here; the tests compare sets
 * with each other or with the measured extent, so they expect drawings to be equal, contained,
 * shifted or different.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>

#include "toolkit/text/text_renderer.h"

namespace toolkit {
namespace {

constexpr TextFlags kPlain{};
constexpr TextFlags kPrefix{.prefix = true};
constexpr TextFlags kTabs{.expandTabs = true};
// Background and ink differ in all three channels, which gives isBlendOf a range to check in each.
constexpr Color kBackground = rgb(10, 200, 30);
constexpr Color kInk = rgb(120, 0, 250);

using PixelSet = std::set<std::pair<int, int>>;  // x, y

Font fontOfHeight(int height) {
  return Font{.height = height};
}

// A surface of `background` with `text` drawn at 4, 3 in `ink`.
PixelSurface drawnOn(Color background, const Font& font, std::string_view text,
                     TextFlags flags = kPlain, Color ink = kInk) {
  // Has to be large enough for the whole text, since pixels beyond the edge are clipped and would
  // silently drop out of the set.
  PixelSurface surface(360, 60, background);
  Canvas canvas(surface);
  drawText(canvas, 4, 3, font, text, ink, flags);
  return surface;
}

// A pixel painted in exactly the background colour is not seen, so the ink has to differ from the
// background.
PixelSet changedPixels(const PixelSurface& surface, Color background) {
  PixelSet changed;
  for (int y = 0; y < surface.height(); ++y)
    for (int x = 0; x < surface.width(); ++x)
      if (surface.pixel(x, y) != background) changed.insert({x, y});
  return changed;
}

PixelSet inkedPixels(const Font& font, std::string_view text, TextFlags flags = kPlain) {
  return changedPixels(drawnOn(kBackground, font, text, flags), kBackground);
}

// Both ends count, so untouched background and full ink pass too, whichever of the two is larger.
bool channelBetween(std::uint8_t value, std::uint8_t a, std::uint8_t b) {
  return value >= std::min(a, b) && value <= std::max(a, b);
}

// Each channel is checked on its own. Half kInk over kBackground, 65, 100, 140, passes; a green of
// 201 would lie outside 0 to 200 and fail.
bool isBlendOf(Color c, Color background, Color ink) {
  return channelBetween(redOf(c), redOf(background), redOf(ink)) &&
         channelBetween(greenOf(c), greenOf(background), greenOf(ink)) &&
         channelBetween(blueOf(c), blueOf(background), blueOf(ink));
}

TEST(TextDraw, PaintsOnlyGlyphPixelsInTheTextColour) {
  const Font font;
  const Size extent = textExtent(font, "Brenmoor 0", kPlain);
  const Rect cell{4, 3, extent.width, extent.height};
  // None of these inks equals the red or the blue beneath, or changedPixels would miss the text.
  for (Color ink : {kInk, clBlack, clFuchsia, rgb(1, 2, 3)}) {
    SCOPED_TRACE(ink);
    const PixelSurface onRed = drawnOn(rgb(255, 0, 0), font, "Brenmoor 0", kPlain, ink);
    const PixelSurface onBlue = drawnOn(rgb(0, 0, 255), font, "Brenmoor 0", kPlain, ink);
    const PixelSet painted = changedPixels(onRed, rgb(255, 0, 0));
    ASSERT_FALSE(painted.empty());
    EXPECT_EQ(changedPixels(onBlue, rgb(0, 0, 255)), painted);
    // A filled cell would change the same pixels on both surfaces and pass the comparison above;
    // it fails here, where less than half of the cell may be painted.
    EXPECT_LT(painted.size(), static_cast<std::size_t>(extent.width * extent.height) / 2);
    for (const auto& [x, y] : painted) {
      EXPECT_TRUE(cell.contains({x, y})) << x << "," << y;
      EXPECT_EQ(onRed.pixel(x, y), ink) << x << "," << y;
    }
  }
}

TEST(TextDraw, BitmapStrikesDrawSolidAndOtherSizesBlend) {
  const struct {
    int height;
    bool solid;
  } cases[] = {{-11, true},  {-13, true},  {-16, true},  {13, true},   {16, true}, {20, true},
               {-12, false}, {-19, false}, {-21, false}, {-24, false}, {24, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.height);
    const PixelSurface surface = drawnOn(kBackground, fontOfHeight(c.height), "Brenmoor 0");
    const PixelSet painted = changedPixels(surface, kBackground);
    ASSERT_FALSE(painted.empty());
    bool anyPartial = false;
    for (const auto& [x, y] : painted) {
      const Color c2 = surface.pixel(x, y);
      EXPECT_TRUE(isBlendOf(c2, kBackground, kInk)) << x << "," << y;
      // A single pixel short of full ink marks a size as blended; a solid size may have none.
      anyPartial = anyPartial || c2 != kInk;
    }
    EXPECT_EQ(anyPartial, !c.solid);
  }
}

TEST(TextDraw, ZeroIsNotDrawnAsLetterO) {
  // Takes in both ways of drawing: −11 and −13 are solid, −24 is blended.
  for (int height : {-11, -13, -24}) {
    SCOPED_TRACE(height);
    EXPECT_NE(inkedPixels(fontOfHeight(height), "0"), inkedPixels(fontOfHeight(height), "O"));
  }
}

TEST(TextDraw, StaysInsideTheCanvasClip) {
  const Rect clip{5, 5, 10, 8};
  PixelSurface surface(40, 24, kBackground);
  Canvas child = Canvas(surface).child(clip);
  // Starts above and to the left of the clip and reaches into it, so the pixels found below come
  // from this call; the next two lie wholly outside.
  drawText(child, -3, -2, fontOfHeight(-24), "Brenmoor", kInk, kPrefix);
  drawText(child, -1000, 5000, Font{}, "Brenmoor", kInk, kPlain);
  // Half of the int range is far off the surface but leaves room to add offsets and glyph widths
  // without overflow.
  drawText(child, 1 << 30, -(1 << 30), Font{}, "Brenmoor", kInk, kPlain);
  const PixelSet painted = changedPixels(surface, kBackground);
  ASSERT_FALSE(painted.empty());
  for (const auto& [x, y] : painted) EXPECT_TRUE(clip.contains({x, y})) << x << "," << y;
}

TEST(TextDraw, PrefixUnderlinesTheMarkedCharacterAndHidesTheAmpersand) {
  const Font font;
  const PixelSet plain = inkedPixels(font, "File");
  const PixelSet marked = inkedPixels(font, "&File", kPrefix);
  PixelSet underline;
  // What the marked drawing has beyond the plain one is the underline. This works only if the
  // hidden ampersand takes no room, which the check that `marked` includes `plain` makes sure of.
  std::set_difference(marked.begin(), marked.end(), plain.begin(), plain.end(),
                      std::inserter(underline, underline.end()));
  ASSERT_TRUE(std::includes(marked.begin(), marked.end(), plain.begin(), plain.end()));
  const int widthOfF = textExtent(font, "F", kPlain).width;
  ASSERT_EQ(underline.size(), static_cast<std::size_t>(widthOfF));
  // The set is ordered by x and then y, so its first element is the leftmost pixel. With as many
  // pixels as F is wide and each x found in this row, the line is one pixel thick.
  const int row = underline.begin()->second;
  EXPECT_GT(row, 3 + textHeight(font) / 2);
  EXPECT_LT(row, 3 + textHeight(font));
  for (int x = 4; x < 4 + widthOfF; ++x) EXPECT_TRUE(underline.contains({x, row})) << x;

  EXPECT_EQ(inkedPixels(font, "A&&B", kPrefix), inkedPixels(font, "A&B"));
  EXPECT_EQ(inkedPixels(font, "File&", kPrefix), plain);
  // Without the prefix flag the ampersand is drawn as a character of its own.
  EXPECT_NE(inkedPixels(font, "&File"), marked);
}

TEST(TextDraw, UnderlineOfALargeFontStaysInItsCell) {
  const Font font = fontOfHeight(-24);
  const PixelSet marked = inkedPixels(font, "&File", kPrefix);
  const PixelSet plain = inkedPixels(font, "File");
  EXPECT_GT(marked.size(), plain.size());
  // Drawing starts at y = 3, so 3 + textHeight is the first row below the cell.
  for (const auto& [x, y] : marked) EXPECT_LT(y, 3 + textHeight(font)) << x << "," << y;
}

// Shifts every pixel of `pixels` right by `dx`.
PixelSet shifted(const PixelSet& pixels, int dx) {
  PixelSet moved;
  for (const auto& [x, y] : pixels) moved.insert({x + dx, y});
  return moved;
}

TEST(TextDraw, ExpandedTabDrawsNothingAndMovesTheNextGlyphToTheStop) {
  for (int height : {-11, -24}) {
    SCOPED_TRACE(height);
    const Font font = fontOfHeight(height);
    // At the start of a line the width of a lone tab is the distance to the first stop, so X after
    // a tab must equal X alone moved by that much.
    const int stop = textExtent(font, "\t", kTabs).width;
    EXPECT_EQ(inkedPixels(font, "\tX", kTabs), shifted(inkedPixels(font, "X"), stop));
    EXPECT_TRUE(inkedPixels(font, "\t", kTabs).empty());
  }
}

TEST(TextDraw, DrawsCharactersOfTheCodePageAndADefaultGlyphForOthers) {
  const Font font;
  const PixelSet missing = inkedPixels(font, "\xE4\xB8\xAD");  // not in Windows-1252
  EXPECT_FALSE(missing.empty());
  EXPECT_NE(inkedPixels(font, "\xC3\xA9"), inkedPixels(font, "e"));
  EXPECT_NE(inkedPixels(font, "\xC3\xA9"), missing);
  EXPECT_NE(inkedPixels(font, "\xE2\x82\xAC"), missing);  // the euro sign, byte 0x80
  // A byte that is not valid UTF-8 ends in the same default glyph as a character outside the code
  // page.
  EXPECT_EQ(inkedPixels(font, "\xFF"), missing);
}

}  // namespace
}  // namespace toolkit
