#pragma once

#include <xcb/xcb.h>

#include <cstdint>

#include "platform/messages.h"

struct xkb_context;
struct xkb_keymap;
struct xkb_state;

namespace platform::xcb {

// Turns key presses into the layer's keys through the server's keyboard map (xkbcommon). The
// map is read by prepare(), which the display calls once the first frame is on the screen, while
// memory is still there: libxkbcommon does not check every allocation it makes while it builds a
// map, so a first key press when memory is short (Enter on an error box about it) must not be
// where it is built. The map is read again after it changes: once XKB is set up the server tells
// of that with XKB's own events (a new map, a new keyboard) instead of the core MappingNotify. A
// new map that cannot be made leaves the old one in use.
class Keyboard {
 public:
  explicit Keyboard(xcb_connection_t* connection) : connection_(connection) {}
  ~Keyboard();
  Keyboard(const Keyboard&) = delete;
  Keyboard& operator=(const Keyboard&) = delete;

  // Reads the map if it has not been read yet or has changed since.
  void prepare();
  KeyDown translate(const xcb_key_press_event_t& event);
  // The server's keyboard map changed: it is read again at the next prepare() or key press.
  void mapChanged() { changed_ = true; }
  // Notes a change of map when `event` is XKB's news of a new map or keyboard.
  void handleEvent(const xcb_generic_event_t& event);

 private:
  bool setUp();
  void readMap();

  xcb_connection_t* connection_;
  xkb_context* context_ = nullptr;
  xkb_keymap* keymap_ = nullptr;
  xkb_state* state_ = nullptr;
  bool unavailable_ = false;
  bool changed_ = false;            // the map in use is older than the server's
  std::uint8_t xkbFirstEvent_ = 0;  // the event code of XKB's events, once it is set up
};

}  // namespace platform::xcb
