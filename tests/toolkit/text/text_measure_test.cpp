/*
 * Checks how wide and high text measures, mostly by comparing one measurement with another instead
 * of with fixed pixel counts. Widths taken with plain flags are the baseline from which the
 * expected results of prefix handling and tab expansion are derived. Several tests repeat their
 * checks at two font heights, so a rule has to hold at both.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "toolkit/text/text_renderer.h"

namespace toolkit {
namespace {

constexpr TextFlags kPlain{};
constexpr TextFlags kPrefix{.prefix = true};
constexpr TextFlags kTabs{.expandTabs = true};

Font fontOfHeight(int height) {
  return Font{.height = height};
}
int widthOf(std::string_view text, TextFlags flags = kPlain, int height = -11) {
  return textExtent(fontOfHeight(height), text, flags).width;
}

TEST(TextMeasure, WindowFontMeasuresThirteenForZero) {
  const Font windowFont;
  EXPECT_EQ(textExtent(windowFont, "0", kPlain).height, 13);
  EXPECT_EQ(textHeight(windowFont), 13);
  EXPECT_GT(textExtent(windowFont, "0", kPlain).width, 0);
}

TEST(TextMeasure, CellHeightAndDefaultHeightSelectTheWindowFontFace) {
  const std::string text = "Brenmoor";
  EXPECT_EQ(textExtent(fontOfHeight(13), text, kPlain), textExtent(Font{}, text, kPlain));
  EXPECT_EQ(textExtent(fontOfHeight(0), text, kPlain), textExtent(Font{}, text, kPlain));
}

TEST(TextMeasure, ExtentIsTheSumOfAdvancesAndGrowsWithText) {
  for (int height : {-11, -24}) {
    SCOPED_TRACE(height);
    EXPECT_EQ(widthOf("", kPlain, height), 0);
    EXPECT_EQ(textExtent(fontOfHeight(height), "", kPlain).height,
              textHeight(fontOfHeight(height)));
    EXPECT_LT(widthOf("Bren", kPlain, height), widthOf("Brenmoor", kPlain, height));
    // Splitting the word must not change the total, so kerning between n and m or rounding of the
    // sum would fail here.
    EXPECT_EQ(widthOf("Brenmoor", kPlain, height),
              widthOf("Bren", kPlain, height) + widthOf("moor", kPlain, height));
  }
}

TEST(TextMeasure, ExtentGrowsWithFontSize) {
  const int heights[] = {-11, -13, -16, -19, -21, -24, -40};
  // Neighbouring sizes are compared strictly, so two heights that fell back to the same face size
  // would fail.
  for (std::size_t i = 1; i < std::size(heights); ++i) {
    SCOPED_TRACE(heights[i]);
    const Size smaller = textExtent(fontOfHeight(heights[i - 1]), "Brenmoor", kPlain);
    const Size larger = textExtent(fontOfHeight(heights[i]), "Brenmoor", kPlain);
    EXPECT_GT(larger.width, smaller.width);
    EXPECT_GT(larger.height, smaller.height);
  }
}

TEST(TextMeasure, AmpersandRuleMeasuresWhatIsShown) {
  const struct {
    const char* withPrefix;
    const char* shown;
  } cases[] = {{"&File", "File"}, {"A&&B", "A&B"}, {"File&", "File"}, {"&&", "&"}, {"&", ""}};
  for (int height : {-11, -24}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(c.withPrefix);
      EXPECT_EQ(widthOf(c.withPrefix, kPrefix, height), widthOf(c.shown, kPlain, height));
    }
    EXPECT_GT(widthOf("&File", kPlain, height), widthOf("File", kPlain, height));
  }
}

TEST(TextMeasure, TabGoesToTheNextStopOfAFixedPitch) {
  for (int height : {-11, -24}) {
    SCOPED_TRACE(height);
    const int stop = widthOf("\t", kTabs, height);
    // A stop wider than M is also above zero, which the division by stop below relies on;
    // otherwise ASSERT ends the test first.
    ASSERT_GT(stop, widthOf("M", kPlain, height));
    for (const std::string text : {"a", "Brenmoor", "MMMMMMMMMMMM", "Special Thank's To :"}) {
      SCOPED_TRACE(text);
      const int before = widthOf(text, kPlain, height);
      // A tab moves on even from exactly on a stop: with a stop of 40, a width of 39 gives 40 and
      // a width of 40 gives 80.
      EXPECT_EQ(widthOf(text + "\t", kTabs, height), (before / stop + 1) * stop);
      EXPECT_EQ(widthOf(text + "\tX", kTabs, height),
                widthOf(text + "\t", kTabs, height) + widthOf("X", kPlain, height));
    }
  }
}

TEST(TextMeasure, UnexpandedTabIsAnOrdinaryCharacterWithoutGlyph) {
  EXPECT_EQ(widthOf("\t"), widthOf("\x01"));
  EXPECT_LT(widthOf("\t"), widthOf("\t", kTabs));
}

TEST(TextMeasure, MapsUtf8ToTheFaceEncoding) {
  // é is in the bitmap face's code page, and the sign for an invalid byte measures like any other
  // character the face lacks.
  EXPECT_NE(widthOf("\xC3\xA9"), widthOf("\xE4\xB8\xAD"));
  EXPECT_EQ(widthOf("\xFF"), widthOf("\xE4\xB8\xAD"));
  // A sequence cut short measures as one replacement character, not as one for each of its two
  // bytes.
  EXPECT_EQ(widthOf("\xE2\x82"), widthOf("\xEF\xBF\xBD"));
}

TEST(TextMeasure, ExtremeHeightsStayBounded) {
  // INT_MIN has no positive counterpart in int, so plain negation would overflow. The lower bound
  // below also rules out answering an extreme height with a small default size.
  for (int height : {INT_MIN, -100000, 100000, INT_MAX}) {
    SCOPED_TRACE(height);
    const Size size = textExtent(fontOfHeight(height), "0", kPlain);
    EXPECT_GT(size.height, 100);
    EXPECT_LT(size.height, 2000);
  }
}

}  // namespace
}  // namespace toolkit
