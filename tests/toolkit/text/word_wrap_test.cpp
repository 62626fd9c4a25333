/*
 * Checks line breaking against widths measured with the same font, so the limits follow the font
 * instead of being fixed numbers. The first test covers breaks at spaces and newlines, the other
 * two cover words too wide for a line, which have to be cut.
 */
#include "toolkit/text/word_wrap.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/text/text_renderer.h"

namespace toolkit {
namespace {

using Lines = std::vector<std::string>;

const Font kWindowFont;

int widthOf(const std::string& text) {
  return textExtent(kWindowFont, text, {}).width;
}

TEST(WordWrap, BreaksBetweenWordsWhereTheNextWouldNotFitAndAtNewlines) {
  // Used as a limit as it stands, so a line exactly as wide as the limit must still fit.
  const int twoWords = widthOf("Stream read");
  const struct {
    std::string text;
    int maxWidth;
    Lines lines;
  } cases[] = {
      {"Stream read error.", widthOf("Stream read error."), {"Stream read error."}},
      {"Stream read error.", twoWords, {"Stream read", "error."}},
      {"Stream read error.", widthOf("Stream") + 1, {"Stream", "read", "error."}},
      {"Stream   read  error.", 1000, {"Stream   read  error."}},  // spaces inside a line stay
      {"Stream   read", widthOf("Stream  "), {"Stream", "read"}},  // spaces at a break go
      {"Stream read\nerror.", 1000, {"Stream read", "error."}},
      {"Stream read\r\n\r\nerror.", 1000, {"Stream read", "", "error."}},
      {"", 100, {""}},
      {"trailing \n", 1000, {"trailing ", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " in " + std::to_string(c.maxWidth));
    EXPECT_EQ(wrapText(kWindowFont, c.text, c.maxWidth), c.lines);
  }
}

TEST(WordWrap, CutsAWordTooWideAloneBetweenCharactersKeepingEveryPieceWithinTheWidth) {
  const std::string path = "/var/shop/pictures/6630-camera-flex-connector-board.jpg";
  const std::string text = "Cannot read " + path;
  // The path cannot fit in fewer than three pieces of at most a third of its width; with the line
  // before them that makes the four asserted below, which also guards lines[0].
  const int maxWidth = widthOf(path) / 3;
  const Lines lines = wrapText(kWindowFont, text, maxWidth);
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "Cannot read") << "the long word starts a line of its own";
  std::string joined;
  for (std::size_t i = 1; i < lines.size(); ++i) {
    EXPECT_LE(widthOf(lines[i]), maxWidth) << lines[i];
    EXPECT_FALSE(lines[i].empty());
    joined += lines[i];
  }
  EXPECT_EQ(joined, path);
}

TEST(WordWrap, NeverCutsInsideACharacterAndGivesEachPieceOneEvenWhenNoneFits) {
  const std::string word = "Fehler\xC3\xA4\xC3\xB6\xC3\xBC";  // "Fehleräöü"
  Lines pieces = wrapText(kWindowFont, word, 1);
  // Six ASCII letters and three two-byte ones make 9 pieces from 12 bytes. At a limit of 1 a piece
  // still takes one character, so the wrapping moves on.
  EXPECT_EQ(pieces.size(), 9u);
  EXPECT_EQ(pieces.back(), "\xC3\xBC");
  pieces = wrapText(kWindowFont, word, widthOf("Fehler\xC3\xA4") + 1);
  EXPECT_EQ(pieces, (Lines{"Fehler\xC3\xA4", "\xC3\xB6\xC3\xBC"}));
}

}  // namespace
}  // namespace toolkit
