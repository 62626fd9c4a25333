#include "platform/win32/wide_text.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

TEST(WideTextTest, CaptionsBecomeUtf16WithSurrogatePairsAndReplacements) {
  struct Case {
    std::string utf8;
    std::u16string utf16;
  };
  const Case cases[] = {
      {"", u""},
      {"Repair", u"Repair"},
      {"Ça coûte 5 €", u"Ça coûte 5 €"},
      {"\xF0\x9F\x94\xA7 fix", u"\U0001F527 fix"},  // outside the BMP: a surrogate pair
      {"a\xFF"
       "b",
       u"a\uFFFD"
       "b"},                              // a byte that starts nothing
      {"tail \xE2\x82", u"tail \uFFFD"},  // a sequence cut short
  };
  for (const Case& c : cases) EXPECT_EQ(utf16FromUtf8(c.utf8), c.utf16) << c.utf8;
}

}  // namespace
}  // namespace platform::win32
