#include "platform/win32/scheme_colors.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

TEST(SchemeColorsTest, EachEntryComesFromItsSysColorIndexWithRedInTheLowByte) {
  // A COLORREF is 0x00BBGGRR; this one says which index it came from in its red byte.
  const ColorScheme scheme =
      schemeOfSysColors([](int index) { return static_cast<std::uint32_t>(0x00C08000 | index); });
  struct Case {
    SchemeColor entry;
    int index;  // COLOR_BTNFACE 15, …
  };
  const Case cases[] = {
      {SchemeColor::BtnFace, 15},      {SchemeColor::BtnHighlight, 20},
      {SchemeColor::BtnShadow, 16},    {SchemeColor::BtnDkShadow, 21},
      {SchemeColor::Window, 5},        {SchemeColor::WindowText, 8},
      {SchemeColor::BtnText, 18},      {SchemeColor::Menu, 4},
      {SchemeColor::ActiveCaption, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(scheme[c.entry], rgb(static_cast<std::uint8_t>(c.index), 0x80, 0xC0)) << c.index;
}

}  // namespace
}  // namespace platform::win32
