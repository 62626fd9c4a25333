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
      {0x09, Key::Tab},
      {0x0D, Key::Enter},
      {0x20, Key::Space},
      {0x1B, Key::Escape},
      {0x25, Key::Left},
      {0x26, Key::Up},
      {0x27, Key::Right},
      {0x28, Key::Down},
      {0x73, Key::F4},
      {0x72, Key::Other},
      {0x41, Key::Other},
      {0x10, Key::Other},
      {0x12, Key::Other},
      {0x00, Key::Other},
      {0x0A, Key::Other},
      // VK_ADD, VK_OEM_PLUS; VK_SUBTRACT, VK_OEM_MINUS; '0', VK_NUMPAD0; their neighbours
      // VK_SEPARATOR, VK_OEM_COMMA, '1' and VK_NUMPAD1 are none of them.
      {0x6B, Key::Plus},
      {0xBB, Key::Plus},
      {0x6D, Key::Minus},
      {0xBD, Key::Minus},
      {0x30, Key::Zero},
      {0x60, Key::Zero},
      {0x6C, Key::Other},
      {0xBC, Key::Other},
      {0x31, Key::Other},
      {0x61, Key::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOfVirtualKey(c.virtualKey), c.key) << c.virtualKey;
}

TEST(VirtualKeysTest, Bit30OfTheKeyDownTellsARepeat) {
  // lParam as Windows sends it for Enter: repeat count 1, scan code 0x1C; a repeat also has
  // bit 30, the key's state before the message.
  const KeyDown first = keyDownOf(0x0D, 0x001C0001, {});
  const KeyDown repeat = keyDownOf(0x0D, 0x401C0001, {.shift = true});
  EXPECT_EQ(first.key, Key::Enter);
  EXPECT_FALSE(first.repeat);
  EXPECT_EQ(repeat.key, Key::Enter);
  EXPECT_TRUE(repeat.repeat);
  EXPECT_TRUE(repeat.modifiers.shift);
}

}  // namespace
}  // namespace platform::win32
