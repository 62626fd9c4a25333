#pragma once

#include <xcb/xcb.h>

#include <array>
#include <string>

namespace platform::xcb {

// The atoms the adapter uses that the protocol does not predefine.
enum class Atom {
  WmProtocols,
  WmDeleteWindow,
  NetWmPing,
  NetWmName,
  NetWmIconName,
  Utf8String,
  NetWmIcon,
  NetWmPid,
  MotifWmHints,
  NetWmWindowType,
  NetWmWindowTypeNormal,
  NetWmWindowTypeDialog,
  NetWmState,
  NetWmStateModal,
  NetWmStateSkipTaskbar,
  NetActiveWindow,
  NetSupportingWmCheck,
  NetFrameExtents,
  NetRequestFrameExtents,
  NetWorkarea,
  NetCurrentDesktop,
  XsettingsSelection,  // _XSETTINGS_S<screen>
  XsettingsSettings,
  Count
};

// Interns every atom with one batch of requests: `request` sends them, `collect` waits for the
// answers (one round trip for all, which other requests sent in between share).
class Atoms {
 public:
  void request(xcb_connection_t* connection, int screenNumber);
  void collect(xcb_connection_t* connection);
  xcb_atom_t operator[](Atom a) const { return atoms_[static_cast<std::size_t>(a)]; }

 private:
  std::array<xcb_intern_atom_cookie_t, static_cast<std::size_t>(Atom::Count)> cookies_{};
  std::array<xcb_atom_t, static_cast<std::size_t>(Atom::Count)> atoms_{};
};

}  // namespace platform::xcb
