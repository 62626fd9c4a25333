/*
 * Tracks held keys as one bit per keycode.
 */
#include "platform/xcb/held_keys.h"

namespace platform::xcb {

bool HeldKeys::press(std::uint8_t keycode) {
  const bool wasDown = down_.test(keycode);
  down_.set(keycode);
  return wasDown;
}

void HeldKeys::release(std::uint8_t keycode) {
  down_.reset(keycode);
}

void HeldKeys::keepOnly(const std::array<std::uint8_t, 32>& keymap) {
  // Keycode 38 is bit 6 of byte 4. Keys are only cleared here, never added.
  for (std::size_t keycode = 0; keycode < down_.size(); ++keycode)
    if ((keymap[keycode / 8] & (1u << (keycode % 8))) == 0) down_.reset(keycode);
}

}  // namespace platform::xcb
