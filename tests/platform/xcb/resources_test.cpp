/*
 * Checks both sources of the dpi: the resource text's Xft entry, and the screen's size in pixels
 * and millimetres.
 */
#include "platform/xcb/resources.h"

#include <gtest/gtest.h>

namespace platform::xcb {
namespace {

TEST(ResourcesTest, ReadsXftDpiFromTheResourceText) {
  struct Case {
    const char* text;
    std::optional<int> dpi;
  };
  // Blanks may precede the value, but the rest must be one positive number; a fraction is rounded.
  const Case cases[] = {
      {"Xft.dpi:\t144\n", 144},
      {"Xcursor.size: 24\nXft.antialias: 1\nXft.dpi: 120\nXft.hinting: 1\n", 120},
      {"Xft.dpi:  95.6", 96},
      {"Xft*dpi: 192\n", 192},
      {"", std::nullopt},
      {"Xft.dpi: \n", std::nullopt},
      {"Xft.dpi: abc\n", std::nullopt},
      {"Xft.dpi: 96x\n", std::nullopt},
      {"Xft.dpi: -96\n", std::nullopt},
      {"Xft.dpis: 144\nXft.antialias: 1\n", std::nullopt},
      {"XTerm*dpi: 144\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(dpiFromResources(c.text), c.dpi) << c.text;
}

TEST(ResourcesTest, ScreenSizeGivesRoundedDpiOr96) {
  EXPECT_EQ(dpiFromScreenSize(1080, 286), 96);  // 95.9
  // 381 mm are 15 inches, and 2160 / 15 is 144.
  EXPECT_EQ(dpiFromScreenSize(2160, 381), 144);
  // A size of 0 mm gives the default instead of a division by zero.
  EXPECT_EQ(dpiFromScreenSize(1080, 0), 96);
}

}  // namespace
}  // namespace platform::xcb
