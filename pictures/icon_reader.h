#pragma once

#include <cstdint>
#include <span>

#include "platform/display.h"

namespace pictures {

// Reads the first image of an icon file (palette-based, 1, 4 or 8 bits per pixel, with its
// transparency mask). Returns an empty image for data that is not such an icon.
platform::IconImage readIcon(std::span<const std::uint8_t> bytes);

}  // namespace pictures
