#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace platform::xcb {

// How close in time and place two presses must be to make a double click.
struct DoubleClickSettings {
  int timeMs = 500;
  int distancePx = 4;
};

// Reads Net/DoubleClickTime and Net/DoubleClickDistance from the bytes of an _XSETTINGS_SETTINGS
// property (byte order, serial, then typed records); settings it does not hold keep `defaults`.
// A malformed blob yields `defaults` unchanged as far as it could not be read.
DoubleClickSettings parseDoubleClickSettings(std::span<const std::uint8_t> blob,
                                             DoubleClickSettings defaults = {});

}  // namespace platform::xcb
