/*
 * Checks two translations of X keyboard input: a keysym to the layer's Key, and an event's state
 * mask to Modifiers. Several keysyms may share one Key, and those listed without a Key of their
 * own give Key::Other.
 */
#include "platform/xcb/key_mapping.h"

#include <gtest/gtest.h>
#include <xkbcommon/xkbcommon-keysyms.h>

namespace platform::xcb {
namespace {

TEST(KeyMappingTest, KeysymsBecomeTheLayersKeys) {
  struct Case {
    std::uint32_t keysym;
    Key key;
  };
  // Main-block and keypad keysyms are different numbers, so both are listed. Shift+Tab commonly
  // arrives as ISO_Left_Tab and must still be Tab. The mapping goes by the symbol, not the
  // physical key: equal stays Other even where it shares a key with plus.
  const Case cases[] = {
      {XKB_KEY_Tab, Key::Tab},      {XKB_KEY_ISO_Left_Tab, Key::Tab},
      {XKB_KEY_Return, Key::Enter}, {XKB_KEY_KP_Enter, Key::Enter},
      {XKB_KEY_space, Key::Space},  {XKB_KEY_Escape, Key::Escape},
      {XKB_KEY_Left, Key::Left},    {XKB_KEY_Right, Key::Right},
      {XKB_KEY_Up, Key::Up},        {XKB_KEY_Down, Key::Down},
      {XKB_KEY_F4, Key::F4},        {XKB_KEY_F3, Key::Other},
      {XKB_KEY_a, Key::Other},      {XKB_KEY_NoSymbol, Key::Other},
      {XKB_KEY_plus, Key::Plus},    {XKB_KEY_KP_Add, Key::Plus},
      {XKB_KEY_minus, Key::Minus},  {XKB_KEY_KP_Subtract, Key::Minus},
      {XKB_KEY_0, Key::Zero},       {XKB_KEY_KP_0, Key::Zero},
      {XKB_KEY_equal, Key::Other},  {XKB_KEY_1, Key::Other},
  };
  for (const Case& c : cases) EXPECT_EQ(keyOfKeysym(c.keysym), c.key) << std::hex << c.keysym;
}

TEST(KeyMappingTest, StateMaskGivesShiftControlAndAlt) {
  constexpr std::uint16_t shift = 1, lock = 2, control = 4, mod1 = 8, mod2 = 16;
  const Modifiers none = modifiersOfState(lock | mod2);  // Caps Lock and Num Lock are no modifiers
  EXPECT_TRUE(none.none());
  const Modifiers all = modifiersOfState(shift | control | mod1);
  EXPECT_TRUE(all.shift && all.ctrl && all.alt);
  const Modifiers alt = modifiersOfState(mod1 | mod2);
  EXPECT_TRUE(alt.alt && !alt.shift && !alt.ctrl);
}

}  // namespace
}  // namespace platform::xcb
