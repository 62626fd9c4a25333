#pragma once

#include <xcb/xcb.h>

#include "platform/xcb/pixel_format.h"

namespace platform::xcb {

// The ZPixmap layout of the screen's root visual. On a colour-mapped screen the 216 colours of
// a colour cube are allocated in the default colour map (one batch of requests).
PixelFormat formatOfScreen(xcb_connection_t* connection, const xcb_screen_t& screen);

}  // namespace platform::xcb
