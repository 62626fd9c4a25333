/*
 * Copies the ping whole, so its data returns unchanged; only type and window differ.
 */
#include "platform/xcb/ping_reply.h"

namespace platform::xcb {

xcb_client_message_event_t pingReply(const xcb_client_message_event_t& ping, xcb_window_t root) {
  xcb_client_message_event_t reply = ping;
  reply.response_type = XCB_CLIENT_MESSAGE;
  reply.window = root;
  return reply;
}

}  // namespace platform::xcb
