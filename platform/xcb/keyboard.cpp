#include "platform/xcb/keyboard.h"

// xcb/xkb.h names a field `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include "platform/xcb/key_mapping.h"

namespace platform::xcb {

namespace {

// The core keyboard's new maps and new keyboards (another layout, another device).
void selectMapChanges(xcb_connection_t* connection) {
  constexpr std::uint16_t events =
      XCB_XKB_EVENT_TYPE_NEW_KEYBOARD_NOTIFY | XCB_XKB_EVENT_TYPE_MAP_NOTIFY;
  constexpr std::uint16_t mapParts =
      XCB_XKB_MAP_PART_KEY_TYPES | XCB_XKB_MAP_PART_KEY_SYMS | XCB_XKB_MAP_PART_MODIFIER_MAP |
      XCB_XKB_MAP_PART_EXPLICIT_COMPONENTS | XCB_XKB_MAP_PART_KEY_ACTIONS |
      XCB_XKB_MAP_PART_VIRTUAL_MODS | XCB_XKB_MAP_PART_VIRTUAL_MOD_MAP;
  xcb_xkb_select_events_details_t details{};
  details.affectNewKeyboard = XCB_XKB_NKN_DETAIL_KEYCODES;
  details.newKeyboardDetails = XCB_XKB_NKN_DETAIL_KEYCODES;
  xcb_xkb_select_events_aux(connection, XCB_XKB_ID_USE_CORE_KBD, events, 0, 0, mapParts, mapParts,
                            &details);
}

}  // namespace

Keyboard::~Keyboard() {
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  xkb_context_unref(context_);
}

bool Keyboard::setUp() {
  if (context_ != nullptr) return true;
  if (unavailable_) return false;
  if (!xkb_x11_setup_xkb_extension(
          connection_, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
          XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, &xkbFirstEvent_, nullptr)) {
    unavailable_ = true;
    return false;
  }
  selectMapChanges(connection_);
  context_ = xkb_context_new(static_cast<xkb_context_flags>(XKB_CONTEXT_NO_DEFAULT_INCLUDES |
                                                            XKB_CONTEXT_NO_ENVIRONMENT_NAMES));
  if (context_ == nullptr) unavailable_ = true;
  return context_ != nullptr;
}

// Makes the new map and its state before letting go of the old ones, which stay in use when
// either cannot be made.
void Keyboard::readMap() {
  changed_ = false;
  const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection_);
  if (device < 0) return;
  xkb_keymap* keymap =
      xkb_x11_keymap_new_from_device(context_, connection_, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
  if (keymap == nullptr) return;
  xkb_state* state = xkb_state_new(keymap);
  if (state == nullptr) {
    xkb_keymap_unref(keymap);
    return;
  }
  xkb_state_unref(state_);
  xkb_keymap_unref(keymap_);
  keymap_ = keymap;
  state_ = state;
}

void Keyboard::prepare() {
  if (!setUp()) return;
  if (state_ == nullptr || changed_) readMap();
}

void Keyboard::handleEvent(const xcb_generic_event_t& event) {
  if (xkbFirstEvent_ == 0 || (event.response_type & 0x7F) != xkbFirstEvent_) return;
  // All of XKB's events share one code; the next byte tells which it is.
  const std::uint8_t kind = event.pad0;
  if (kind == XCB_XKB_NEW_KEYBOARD_NOTIFY || kind == XCB_XKB_MAP_NOTIFY) mapChanged();
}

KeyDown Keyboard::translate(const xcb_key_press_event_t& event) {
  KeyDown key{Key::Other, modifiersOfState(event.state)};
  prepare();  // a key that comes before the first frame, or after a change of map
  if (state_ == nullptr) return key;
  // The event's own state is what held at the press: modifiers in the low byte, the layout
  // group in bits 13 and 14.
  const xkb_layout_index_t group = (event.state >> 13) & 3;
  xkb_state_update_mask(state_, event.state & 0xFF, 0, 0, 0, 0, group);
  key.key = keyOfKeysym(xkb_state_key_get_one_sym(state_, event.detail));
  return key;
}

}  // namespace platform::xcb
