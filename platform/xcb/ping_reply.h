#pragma once

#include <xcb/xcb.h>

namespace platform::xcb {

// The answer to a window manager's _NET_WM_PING: the same message sent back to the root window.
// The event arrives with the "sent" bit in its type; the reply goes out as a plain client message,
// as a server need not accept an event type with that bit set.
xcb_client_message_event_t pingReply(const xcb_client_message_event_t& ping, xcb_window_t root);

}  // namespace platform::xcb
