#pragma once

#include <xcb/xcb.h>

#include <cstdint>

#include "platform/messages.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace platform::xcb {

// Turns key presses into the layer's keys through the server's keyboard map (xkbcommon). The
// map is read at the first key press, not at start-up, and again after the map changes.
class Keyboard {
 public:
  explicit Keyboard(xcb_connection_t* connection) : connection_(connection) {}
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  KeyDown translate(const xcb_key_press_event_t& event);
  // The server's keyboard map changed.
  void forgetMap();

 private:
  bool load();

  xcb_connection_t* connection_;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  bool unavailable_ = false;
};

}  // namespace platform::xcb
