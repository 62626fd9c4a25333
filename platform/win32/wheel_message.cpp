#include "platform/win32/wheel_message.h"

namespace platform::win32 {

namespace {
// As winuser.h defines them; kept here so that the decoding builds anywhere.
constexpr std::uint64_t mkShift = 0x0004, mkControl = 0x0008;
}  // namespace

MouseWheel wheelOf(std::uint64_t wParam, bool horizontal, Point pointer, bool altHeld) {
  const auto distance = static_cast<std::int16_t>((wParam >> 16) & 0xFFFF);
  const Modifiers modifiers{(wParam & mkShift) != 0, (wParam & mkControl) != 0, altHeld};
  return {pointer, distance, horizontal, modifiers};
}

}  // namespace platform::win32
