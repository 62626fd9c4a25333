/*
 * Interns the adapter's atoms in two passes, so that each request is on its way before the first
 * wait. Names, cookies and atoms are arrays indexed by the Atom enum. request must run before
 * collect on the same connection; a lookup before collect gives XCB_ATOM_NONE.
 */
#include "platform/xcb/atoms.h"

#include <cstdlib>

namespace platform::xcb {

namespace {

// A position here is the value in the Atom enum, so both lists must change together.
constexpr std::array<const char*, static_cast<std::size_t>(Atom::Count)> atomNames = {
    "WM_PROTOCOLS",
    "WM_DELETE_WINDOW",
    "_NET_WM_PING",
    "_NET_WM_NAME",
    "_NET_WM_ICON_NAME",
    "UTF8_STRING",
    "_NET_WM_ICON",
    "_NET_WM_PID",
    "_MOTIF_WM_HINTS",
    "_NET_WM_WINDOW_TYPE",
    "_NET_WM_WINDOW_TYPE_NORMAL",
    "_NET_WM_WINDOW_TYPE_DIALOG",
    "_NET_WM_STATE",
    "_NET_WM_STATE_MODAL",
    "_NET_WM_STATE_SKIP_TASKBAR",
    "_NET_ACTIVE_WINDOW",
    "_NET_SUPPORTING_WM_CHECK",
    "_NET_FRAME_EXTENTS",
    "_NET_REQUEST_FRAME_EXTENTS",
    "_NET_WORKAREA",
    "_NET_CURRENT_DESKTOP",
    nullptr,  // the settings selection is named after the screen
    "_XSETTINGS_SETTINGS",
};

}  // namespace

void Atoms::request(xcb_connection_t* connection, int screenNumber) {
  const std::string selection = "_XSETTINGS_S" + std::to_string(screenNumber);
  for (std::size_t i = 0; i < atomNames.size(); ++i) {
    const std::string name = atomNames[i] != nullptr ? atomNames[i] : selection;
    cookies_[i] =
        xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.c_str());
  }
}

void Atoms::collect(xcb_connection_t* connection) {
  for (std::size_t i = 0; i < cookies_.size(); ++i) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookies_[i], nullptr);
    // A failed request reads as XCB_ATOM_NONE instead of stopping the others.
    atoms_[i] = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    std::free(reply);
  }
}

}  // namespace platform::xcb
