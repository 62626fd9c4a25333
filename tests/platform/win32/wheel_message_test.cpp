#include "platform/win32/wheel_message.h"

#include <gtest/gtest.h>

namespace platform::win32 {
namespace {

TEST(WheelMessageTest, TheHighWordIsASignedDistanceAndTheLowWordTheModifiers) {
  struct Case {
    std::uint64_t wParam;
    bool horizontal;
    int delta;
    bool shift;
    bool ctrl;
  };
  // wParam as Windows sends it: GET_WHEEL_DELTA_WPARAM in the high word, MK_* in the low; on
  // 64-bit Windows the word above is zero.
  const Case cases[] = {
      {0x00780000, false, 120, false, false},   // a notch up
      {0xFF880000, false, -120, false, false},  // a notch down
      {0xFF880008, false, -120, false, true},   // with Ctrl: a zoom out
      {0x00F00004, true, 240, true, false},     // two notches to the right, Shift held
      {0xFFFD0001, false, -3, false, false},    // a touchpad's small step, the left button held
  };
  for (const Case& c : cases) {
    const MouseWheel wheel = wheelOf(c.wParam, c.horizontal, {12, 34}, false);
    EXPECT_EQ(wheel.delta, c.delta) << std::hex << c.wParam;
    EXPECT_EQ(wheel.horizontal, c.horizontal) << std::hex << c.wParam;
    EXPECT_EQ(wheel.modifiers.shift, c.shift) << std::hex << c.wParam;
    EXPECT_EQ(wheel.modifiers.ctrl, c.ctrl) << std::hex << c.wParam;
    EXPECT_FALSE(wheel.modifiers.alt);
    EXPECT_EQ(wheel.position.x, 12);
    EXPECT_EQ(wheel.position.y, 34);
  }
  EXPECT_TRUE(wheelOf(0x00780000, false, {}, true).modifiers.alt);
}

}  // namespace
}  // namespace platform::win32
