/*
 * Checks how HeldKeys tells a first press from a repeat: press answers whether the key was already
 * down, and release or keepOnly clears that.
 */
#include "platform/xcb/held_keys.h"

#include <gtest/gtest.h>

namespace platform::xcb {
namespace {

constexpr std::uint8_t kReturn = 36, kSpace = 65;

TEST(HeldKeysTest, APressOfAKeyAlreadyDownIsARepeatUntilItsRelease) {
  HeldKeys keys;
  EXPECT_FALSE(keys.press(kReturn));
  EXPECT_TRUE(keys.press(kReturn));
  EXPECT_TRUE(keys.press(kReturn));
  EXPECT_FALSE(keys.press(kSpace)) << "another key is its own";
  keys.release(kReturn);
  EXPECT_FALSE(keys.press(kReturn));
  // 255 is the largest keycode a byte can hold, the end of the range.
  EXPECT_FALSE(keys.press(255));
  EXPECT_TRUE(keys.press(255));
}

TEST(HeldKeysTest, KeysLetGoWhileAnotherProgramHadTheKeyboardAreForgotten) {
  HeldKeys keys;
  keys.press(kReturn);
  keys.press(kSpace);
  std::array<std::uint8_t, 32> keymap{};
  // One bit per keycode: Space, 65, is bit 1 of byte 8.
  keymap[kSpace / 8] = 1u << (kSpace % 8);  // only Space is still down
  keys.keepOnly(keymap);
  EXPECT_FALSE(keys.press(kReturn)) << "pressed anew, not repeated";
  EXPECT_TRUE(keys.press(kSpace));
}

}  // namespace
}  // namespace platform::xcb
