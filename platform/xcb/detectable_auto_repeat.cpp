#include "platform/xcb/detectable_auto_repeat.h"

#include <cstdint>

// xcb/xkb.h names a field `explicit`, which C++ reserves.
#define explicit explicit_
#include <xcb/xkb.h>
#undef explicit

namespace platform::xcb {

void requestDetectableAutoRepeat(xcb_connection_t* connection) {
  // A request of an extension the server lacks would close the connection.
  const xcb_query_extension_reply_t* xkb = xcb_get_extension_data(connection, &xcb_xkb_id);
  if (xkb == nullptr || !xkb->present) return;
  // XKB answers a client only once it has asked to use it; asking again later (the keyboard map's
  // set-up does) is harmless.
  xcb_discard_reply(
      connection,
      xcb_xkb_use_extension(connection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION).sequence);
  constexpr std::uint32_t flag = XCB_XKB_PER_CLIENT_FLAG_DETECTABLE_AUTO_REPEAT;
  xcb_discard_reply(
      connection,
      xcb_xkb_per_client_flags(connection, XCB_XKB_ID_USE_CORE_KBD, flag, flag, 0, 0, 0).sequence);
}

}  // namespace platform::xcb
