/*
 * Splits the query for the selection's owner in two, so that sending it does not wait for the
 * server: the first call of doubleClick collects the reply and reads the property, and later calls
 * return the stored result. A request has to precede that first call.
 */
#include "platform/xcb/xsettings_source.h"

#include <cstdlib>
#include <span>

namespace platform::xcb {

void XsettingsSource::request(xcb_connection_t* connection, const Atoms& atoms) {
  owner_ = xcb_get_selection_owner(connection, atoms[Atom::XsettingsSelection]);
}

void XsettingsSource::discard(xcb_connection_t* connection) {
  // Once settings_ is set the reply has been collected, and a zero sequence means that nothing was
  // asked.
  if (!settings_ && owner_.sequence != 0) xcb_discard_reply(connection, owner_.sequence);
  owner_ = {};
}

const DoubleClickSettings& XsettingsSource::doubleClick(xcb_connection_t* connection,
                                                        const Atoms& atoms) {
  if (settings_) return *settings_;
  // Stored before the replies are examined, so any failure below leaves the defaults and is not
  // retried.
  settings_ = DoubleClickSettings{};
  xcb_get_selection_owner_reply_t* owner =
      xcb_get_selection_owner_reply(connection, owner_, nullptr);
  if (owner != nullptr && owner->owner != XCB_NONE) {
    const xcb_atom_t settingsAtom = atoms[Atom::XsettingsSettings];
    xcb_get_property_reply_t* property = xcb_get_property_reply(
        connection,
        xcb_get_property(connection, 0, owner->owner, settingsAtom, settingsAtom, 0, 1 << 16),
        nullptr);
    if (property != nullptr && property->format == 8) {
      const auto* bytes = static_cast<const std::uint8_t*>(xcb_get_property_value(property));
      const auto length = static_cast<std::size_t>(xcb_get_property_value_length(property));
      settings_ = parseDoubleClickSettings(std::span(bytes, length));
    }
    std::free(property);
  }
  std::free(owner);
  return *settings_;
}

}  // namespace platform::xcb
