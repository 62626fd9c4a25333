#pragma once

#include <xcb/xcb.h>

#include <cstdint>

#include "platform/messages.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace platform::xcb {

// Turns key presses into the layer's keys through the server's keyboard map (xkbcommon). The
// map is read at the first key press, not at start-up, and again after the map changes: once
// XKB is set up the server tells of that with XKB's own events (a new map, a new keyboard)
// instead of the core MappingNotify.
class Keyboard {
 public:
  explicit Keyboard(xcb_connection_t* connection) : connection_(connection) {}
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  KeyDown translate(const xcb_key_press_event_t& event);
  // The server's keyboard map changed.
  void forgetMap();
  // Forgets the map when `event` is XKB's news of a new map or keyboard.
  void handleEvent(const xcb_generic_event_t& event);

 private:
  bool load();

  xcb_connection_t* connection_;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  bool unavailable_ = false;
  std::uint8_t xkbFirstEvent_ = 0;  // the event code of XKB's events, once it is set up
};

}  // namespace platform::xcb
