#pragma once

#include <xcb/xcb.h>

#include "platform/xcb/pixel_format.h"

namespace platform::xcb {

// The bits of one pixel of the screen's root depth in a ZPixmap image (0 if the server lists no
// format for it). Pixels of fewer than 8 bits are not supported.
int bitsPerPixelOfScreen(const xcb_setup_t& setup, const xcb_screen_t& screen);

// The ZPixmap layout of the screen's root visual. On a colour-mapped screen the 216 colours of
// a colour cube are allocated in the default colour map (one batch of requests), and on a
// direct-colour screen a grey ramp.
PixelFormat formatOfScreen(xcb_connection_t* connection, const xcb_screen_t& screen);

}  // namespace platform::xcb
