#include "platform/xcb/keyboard.h"

#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/xcb/key_mapping.h"

namespace platform::xcb {

Keyboard::~Keyboard() {
  forgetMap();
  xkb_context_unref(context_);
}

void Keyboard::forgetMap() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  state_ = nullptr;
  keymap_ = nullptr;
}

bool Keyboard::load() {
  if (state_ != nullptr) return true;
  if (unavailable_) return false;
  if (context_ == nullptr) {
    if (!xkb_x11_setup_xkb_extension(
            connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr)) {
      unavailable_ = true;
      return false;
    }
    context_ = xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                              XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
    if (context_ == nullptr) {
      unavailable_ = true;
      return false;
    }
  }
  const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection_);
  if (device < 0) return false;
  keymap_ =
      xkb_x11_keymap_new_from_device(context_, connection_, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap_ != nullptr) state_ = xkb_state_new(keymap_);
  return state_ != nullptr;
}

KeyDown Keyboard::translate(const xcb_key_press_event_t& event) {
  KeyDown key{Key::Other, modifiersOfState(event.state)};
  if (!load()) return key;
  // The event's own state is what held at the press: modifiers in the low byte, the layout
  // group in bits 13 and 14.
  const xkb_layout_index_t group = (event.state >> 13) & 3;
  xkb_state_update_mask(state_, event.state & 0xFF, 0, 0, 0, 0, group);
  key.key = keyOfKeysym(xkb_state_key_get_one_sym(state_, event.detail));
  return key;
}

}  // namespace platform::xcb
