/*
 * Checks the answer to a window manager's ping: the same client message readdressed to the root
 * window, its type, format and five data words unchanged.
 */
#include "platform/xcb/ping_reply.h"

#include <gtest/gtest.h>

namespace platform::xcb {
namespace {

TEST(PingReplyTest, GoesToTheRootAsAPlainClientMessageWithThePingsData) {
  xcb_client_message_event_t ping{};
  // The high bit marks an event as sent by a client; the reply must carry the bare code.
  ping.response_type = XCB_CLIENT_MESSAGE | 0x80;  // as the window manager's SendEvent delivers it
  ping.format = 32;
  ping.window = 0x400001;
  ping.type = 301;
  ping.data.data32[0] = 302;     // _NET_WM_PING
  ping.data.data32[1] = 123456;  // timestamp
  ping.data.data32[2] = 0x400001;

  const xcb_client_message_event_t reply = pingReply(ping, 0x1EB);
  EXPECT_EQ(reply.response_type, XCB_CLIENT_MESSAGE);
  EXPECT_EQ(reply.window, 0x1EBu);
  EXPECT_EQ(reply.format, 32);
  EXPECT_EQ(reply.type, 301u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(reply.data.data32[i], ping.data.data32[i]) << i;
}

}  // namespace
}  // namespace platform::xcb
