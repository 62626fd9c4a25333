#pragma once

#include <xcb/xcb.h>

#include <optional>

#include "platform/geometry.h"
#include "platform/screen_geometry.h"
#include "platform/xcb/atoms.h"

namespace platform::xcb {

// Where the desktop lets windows go, read from the server each time it is asked (a panel may
// come or go meanwhile): the monitors (RandR), else the whole screen, less what the window
// manager's work area (_NET_WORKAREA of the current desktop) leaves out.
class WorkAreaSource {
 public:
  // Asks for the RandR extension's presence at once; the answer is read at the first use.
  WorkAreaSource(xcb_connection_t* connection, const xcb_screen_t& screen, const Atoms& atoms);

  // The work area of the monitor that a window whose frame is `outer` opens on.
  Rect workArea(const Rect& outer) const;

 private:
  xcb_connection_t* connection_;
  const xcb_screen_t& screen_;
  const Atoms& atoms_;
};

// The window manager's work area of the current desktop, from the root's _NET_CURRENT_DESKTOP and
// _NET_WORKAREA; empty when it has none.
Rect workAreaOfDesktop(const xcb_get_property_reply_t* currentDesktop,
                       const xcb_get_property_reply_t* workAreas);

// The frame the window manager puts around `window`, which need not be mapped: asked for with
// _NET_REQUEST_FRAME_EXTENTS and read from _NET_FRAME_EXTENTS once the manager has set it. Null
// when it does not answer within a short while.
std::optional<FrameInsets> askFrameExtents(xcb_connection_t* connection, xcb_window_t root,
                                           xcb_window_t window, const Atoms& atoms);

// The frame extents in a _NET_FRAME_EXTENTS reply (left, right, top, bottom), if it holds them.
std::optional<FrameInsets> frameExtentsOf(const xcb_get_property_reply_t* reply);

}  // namespace platform::xcb
