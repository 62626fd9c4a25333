#include "platform/win32/virtual_keys.h"

namespace platform::win32 {

namespace {
// Virtual-key codes, as winuser.h defines them; kept here so that the mapping builds anywhere.
constexpr unsigned vkTab = 0x09, vkReturn = 0x0D, vkEscape = 0x1B, vkSpace = 0x20;
constexpr unsigned vkLeft = 0x25, vkUp = 0x26, vkRight = 0x27, vkDown = 0x28;
constexpr unsigned vkF4 = 0x73;
constexpr unsigned vkZero = 0x30, vkNumpad0 = 0x60, vkAdd = 0x6B, vkSubtract = 0x6D;
// The main keyboard's keys that type "+" and "-", on every layout (with Shift where it needs it).
constexpr unsigned vkOemPlus = 0xBB, vkOemMinus = 0xBD;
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
    case vkAdd:
    case vkOemPlus:
      return Key::Plus;
    case vkSubtract:
    case vkOemMinus:
      return Key::Minus;
    case vkZero:
    case vkNumpad0:
      return Key::Zero;
    default:
      return Key::Other;
  }
}

KeyDown keyDownOf(unsigned virtualKey, std::uint64_t lParam, Modifiers modifiers) {
  constexpr std::uint64_t kPreviousKeyState = 1u << 30;
  return {keyOfVirtualKey(virtualKey), modifiers, (lParam & kPreviousKeyState) != 0};
}

}  // namespace platform::win32
