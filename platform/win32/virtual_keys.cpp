#include "platform/win32/virtual_keys.h"

namespace platform::win32 {

namespace {
// Virtual-key codes, as winuser.h defines them; kept here so that the mapping builds anywhere.
constexpr unsigned vkTab = 0x09, vkReturn = 0x0D, vkEscape = 0x1B, vkSpace = 0x20;
constexpr unsigned vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28;
constexpr unsigned vkF4 = 0x73;
}  // namespace

Key keyOfVirtualKey(unsigned virtualKey) {
  switch (virtualKey) {
    case vkTab:
      return Key::Tab;
    case vkReturn:  // the keypad's Enter too: the same code, told apart only by a flag
      return Key::Enter;
    case vkSpace:
      return Key::Space;
    case vkEscape:
      return Key::Escape;
    case vkLeft:
      return Key::Left;
    case vkRight:
      return Key::Right;
    case vkUp:
      return Key::Up;
    case vkDown:
      return Key::Down;
    case vkF4:
      return Key::F4;
    default:
      return Key::Other;
  }
}

KeyDown keyDownOf(unsigned virtualKey, std::uint64_t lParam, Modifiers modifiers) {
  constexpr std::uint64_t kPreviousKeyState = 1u << 30;
  return {keyOfVirtualKey(virtualKey), modifiers, (lParam & kPreviousKeyState) != 0};
}

}  // namespace platform::win32
