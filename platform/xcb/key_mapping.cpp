/*
 * Translates X's keysyms and modifier bits into the layer's own types, without state or calls to
 * the server.
 */
#include "platform/xcb/key_mapping.h"

#include <xkbcommon/xkbcommon-keysyms.h>

namespace platform::xcb {

Key keyOfKeysym(std::uint32_t keysym) {
  switch (keysym) {
    case XKB_KEY_Tab:
    // X gives Tab with Shift a keysym of its own; Shift itself is reported by modifiersOfState.
    case XKB_KEY_ISO_Left_Tab:
    case XKB_KEY_KP_Tab:
      return Key::Tab;
    case XKB_KEY_Return:
    case XKB_KEY_KP_Enter:
      return Key::Enter;
    case XKB_KEY_space:
    case XKB_KEY_KP_Space:
      return Key::Space;
    case XKB_KEY_Escape:
      return Key::Escape;
    case XKB_KEY_Left:
    case XKB_KEY_KP_Left:
      return Key::Left;
    case XKB_KEY_Right:
    case XKB_KEY_KP_Right:
      return Key::Right;
    case XKB_KEY_Up:
    case XKB_KEY_KP_Up:
      return Key::Up;
    case XKB_KEY_Down:
    case XKB_KEY_KP_Down:
      return Key::Down;
    case XKB_KEY_F4:
      return Key::F4;
    case XKB_KEY_plus:
    case XKB_KEY_KP_Add:
      return Key::Plus;
    case XKB_KEY_minus:
    case XKB_KEY_KP_Subtract:
      return Key::Minus;
    // The keypad's 0 counts only as a digit: KP_Insert, its other meaning, falls to Other.
    case XKB_KEY_0:
    case XKB_KEY_KP_0:
      return Key::Zero;
    default:
      return Key::Other;
  }
}

Modifiers modifiersOfState(std::uint16_t state) {
  // A state of 5 (binary 101) means Shift and Control. Other bits, such as Caps Lock, are ignored.
  constexpr std::uint16_t shiftMask = 1 << 0, controlMask = 1 << 2, mod1Mask = 1 << 3;
  return {(state & shiftMask) != 0, (state & controlMask) != 0, (state & mod1Mask) != 0};
}

}  // namespace platform::xcb
