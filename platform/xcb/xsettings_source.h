#pragma once

#include <xcb/xcb.h>

#include <optional>

#include "platform/xcb/atoms.h"
#include "platform/xcb/xsettings.h"

namespace platform::xcb {

// The desktop's double-click settings from its settings manager (the owner of the screen's
// _XSETTINGS selection), read once when first needed; the defaults when no manager runs.
class XsettingsSource {
 public:
  // Asks who owns the selection; the answer is read later.
  void request(xcb_connection_t* connection, const Atoms& atoms);
  const DoubleClickSettings& doubleClick(xcb_connection_t* connection, const Atoms& atoms);
  // Lets go of an answer that was never read.
  void discard(xcb_connection_t* connection);

 private:
  xcb_get_selection_owner_cookie_t owner_{};
  std::optional<DoubleClickSettings> settings_;
};

}  // namespace platform::xcb
