#pragma once

#include <xcb/xcb.h>

#include <optional>

namespace platform::xcb {

// Whether a window manager runs, told as EWMH says: the root's _NET_SUPPORTING_WM_CHECK names a
// window whose own property of that name names itself. A window manager that dies leaves the
// root's property behind, but its window goes with it; one that starts later sets the property
// anew. The root's property is asked for at once and read when the answer is first needed; the
// caller passes on the events that change the answer.
class WindowManagerCheck {
 public:
  WindowManagerCheck(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t checkProperty);
  ~WindowManagerCheck();
  WindowManagerCheck(const WindowManagerCheck&) = delete;
  WindowManagerCheck& operator=(const WindowManagerCheck&) = delete;

  bool running();
  // The root's _NET_SUPPORTING_WM_CHECK changed.
  void rootPropertyChanged();
  // A window was destroyed (the check window is watched once it has been read).
  void windowDestroyed(xcb_window_t window);

 private:
  void request();
  void forget();
  bool namesItself(xcb_window_t window) const;

  xcb_connection_t* connection_;
  xcb_window_t root_;
  xcb_atom_t checkProperty_;
  std::optional<xcb_get_property_cookie_t> pending_;
  std::optional<bool> running_;
  xcb_window_t checkWindow_ = XCB_NONE;
};

}  // namespace platform::xcb
