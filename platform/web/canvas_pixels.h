#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace platform::web {

// The rectangle `r` (inside `surface`) in a canvas's ImageData order: row after row, each pixel
// the bytes R, G, B and 255, where the layer keeps 0x00RRGGBB words. `out` is resized to hold it.
void copyToCanvasPixels(const PixelSurface& surface, const Rect& r, std::vector<std::uint8_t>& out);

}  // namespace platform::web
