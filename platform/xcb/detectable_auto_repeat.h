#pragma once

#include <xcb/xcb.h>

namespace platform::xcb {

// Asks the server (XKB's per-client flags) to send a held key's repeats as presses only, without
// a release before each, so that a repeat can be told from a new press (HeldKeys). Waits for no
// answer; does nothing where the server has no XKB. Prefetch xcb_xkb_id's extension data first
// so that no round trip of its own is needed.
void requestDetectableAutoRepeat(xcb_connection_t* connection);

}  // namespace platform::xcb
