/*
 * Checks three text conversions: UTF-8 bytes to code points, code points to Windows-1252 bytes,
 * and captions with ampersands to visible characters that may be underlined. Invalid UTF-8 becomes
 * the replacement character, which in turn has no Windows-1252 byte.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/utf8.h"
#include "toolkit/text/visible_text.h"
#include "toolkit/text/windows_1252.h"

namespace toolkit {
namespace {

constexpr char32_t R = replacementCharacter;

// One replacement stands for the longest piece that could begin a valid sequence. E2 82 is such a
// beginning and gives one; in ED A0 80 the A0 may not follow ED, so each of the three bytes gives
// its own. The byte that breaks a sequence is decoded afresh, which is why the A survives.
TEST(Utf8, DecodesWellFormedAndReplacesEachMaximalInvalidSubpart) {
  const struct {
    std::string bytes;
    std::u32string codes;
  } cases[] = {
      {"", U""},
      {"Ab 0", U"Ab 0"},
      {"\xC3\xA9", U"\u00E9"},
      {"\xE2\x82\xAC", U"\u20AC"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"\x80", {R}},                       // stray continuation byte
      {"\xFF", {R}},                       // never a lead byte
      {"\xC0\xAF", {R, R}},                // overlong "/"
      {"\xE0\x80\xAF", {R, R, R}},         // overlong three-byte form
      {"\xED\xA0\x80", {R, R, R}},         // surrogate
      {"\xF4\x90\x80\x80", {R, R, R, R}},  // past U+10FFFF
      {"\xE2\x82", {R}},                   // truncated at the end
      {"\xE2\x82"
       "A",
       {R, U'A'}},  // truncated before an ASCII letter
      {"\xF0\x9F\x98"
       "\xC3\xA9",
       {R, U'\u00E9'}},  // truncated before a valid sequence
  };
  for (const auto& c : cases)
    EXPECT_EQ(decodeUtf8(c.bytes), c.codes) << testing::PrintToString(c.bytes);
}

// The mapping goes by character and not by value: byte 0x80 stands for U+20AC, so U+0080 has no
// byte though its number would fit.
TEST(Windows1252, MapsLatin1AndTheSpecialBytesAndNothingElse) {
  EXPECT_EQ(toWindows1252(U'0'), 0x30);
  EXPECT_EQ(toWindows1252(U'\u00E9'), 0xE9);
  EXPECT_EQ(toWindows1252(U'\u00A0'), 0xA0);
  EXPECT_EQ(toWindows1252(U'\u20AC'), 0x80);
  EXPECT_EQ(toWindows1252(U'\u2019'), 0x92);
  EXPECT_EQ(toWindows1252(U'\u0178'), 0x9F);
  EXPECT_EQ(toWindows1252(U'\u0080'), std::nullopt);  // C1 controls have no byte
  EXPECT_EQ(toWindows1252(U'\u0100'), std::nullopt);
  EXPECT_EQ(toWindows1252(U'\u4E2D'), std::nullopt);
  EXPECT_EQ(toWindows1252(R), std::nullopt);
}

std::vector<VisibleChar> plain(std::u32string_view codes) {
  std::vector<VisibleChar> chars;
  for (char32_t c : codes) chars.push_back({c, false});
  return chars;
}

// With the rule on, pairs are resolved from left to right, so four ampersands give two, and a
// single one at the end vanishes with nothing to mark.
TEST(VisibleText, AmpersandRule) {
  const auto underlinedF =
      std::vector<VisibleChar>{{U'F', true}, {U'i', false}, {U'l', false}, {U'e', false}};
  EXPECT_EQ(visibleChars("&File", true), underlinedF);
  EXPECT_EQ(visibleChars("A&&B", true), plain(U"A&B"));
  EXPECT_EQ(visibleChars("&&&&", true), plain(U"&&"));
  EXPECT_EQ(visibleChars("File&", true), plain(U"File"));
  EXPECT_EQ(visibleChars("&", true), plain(U""));
  // The mark falls on the decoded character, not on the first of its two bytes.
  EXPECT_EQ(visibleChars("a&\xC3\xA9", true),
            (std::vector<VisibleChar>{{U'a', false}, {U'\u00E9', true}}));
  EXPECT_EQ(visibleChars("&File", false), plain(U"&File"));
  EXPECT_EQ(visibleChars("A&&B", false), plain(U"A&&B"));
}

}  // namespace
}  // namespace toolkit
