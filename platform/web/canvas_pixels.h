#pragma once

#include <cstdint>

#include "platform/canvas.h"
#include "platform/geometry.h"

namespace platform::web {

// The rectangle `r` (inside `surface`) in a canvas's ImageData order: row after row, each pixel
// the bytes R, G, B and 255, where the layer keeps 0x00RRGGBB words. `out` must hold
// r.width * r.height * 4 bytes.
void copyToCanvasPixels(const PixelSurface& surface, const Rect& r, std::uint8_t* out);

}  // namespace platform::web
