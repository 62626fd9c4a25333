#include "platform/win32/virtual_keys.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

TEST(VirtualKeysTest, VirtualKeyCodesBecomeTheLayersKeys) {
  struct Case {
    unsigned virtualKey;
    Key key;
  };
  // Codes as winuser.h has them (VK_TAB 0x09 …); letters and digits are their ASCII codes.
  const Case cases[] = {
      {0x09, Key::Tab},   {0x0D, Key::Enter}, {0x20, Key::Space}, {0x1B, Key::Escape},
      {0x25, Key::Left},  {0x26, Key::Up},    {0x27, Key::Right}, {0x28, Key::Down},
      {0x73, Key::F4},    {0x72, Key::Other}, {0x41, Key::Other}, {0x10, Key::Other},
      {0x12, Key::Other}, {0x00, Key::Other}, {0x0A, Key::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOfVirtualKey(c.virtualKey), c.key) << c.virtualKey;
}

}  // namespace
}  // namespace platform::win32
