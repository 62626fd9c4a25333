#pragma once

#include <xcb/xcb.h>

#include <string>

#include "platform/display.h"
#include "platform/xcb/atoms.h"

namespace platform::xcb {

// Writes the properties a window manager reads from a client window, as requests without
// replies. Every function sets one concern.
class WindowHints {
 public:
  WindowHints(xcb_connection_t* connection, const Atoms& atoms)
      : connection_(connection), atoms_(atoms) {}

  // Fixed size at a position the program chose (min = max), north-west gravity.
  void setPlacement(xcb_window_t w, const Rect& r, WindowRole role) const;
  void setCaption(xcb_window_t w, const std::string& caption) const;
  // WM_CLASS (lower-case instance, the title as class), WM_ICON_NAME and _NET_WM_ICON_NAME.
  void setApplication(xcb_window_t w, const std::string& title) const;
  // WM_PROTOCOLS, _NET_WM_PID, WM_CLIENT_MACHINE, WM_HINTS (takes input, starts normal).
  void setProcess(xcb_window_t w) const;
  // Window type (normal or dialog) and the Motif hints: a title bar with a close box, no resize
  // frame, and a minimize box on the main window alone.
  void setRole(xcb_window_t w, WindowRole role) const;
  void setIcon(xcb_window_t w, const IconImage& icon) const;
  void setTransientFor(xcb_window_t w, xcb_window_t parent) const;
  // _NET_WM_STATE of a window not yet mapped: modal, not on the taskbar.
  void setModalState(xcb_window_t w) const;
  // The same for a mapped window, asked of the window manager.
  void requestModalState(xcb_window_t root, xcb_window_t w) const;

 private:
  void setCardinals(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::uint32_t* data,
                    std::size_t count) const;
  void setText(xcb_window_t w, xcb_atom_t property, xcb_atom_t type, const std::string& text) const;

  xcb_connection_t* connection_;
  const Atoms& atoms_;
};

}  // namespace platform::xcb
