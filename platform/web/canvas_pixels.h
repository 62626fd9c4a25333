#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/geometry.h"
#include "platform/pixel_surface.h"

namespace platform::web {

// The rectangle `r` (inside `surface`) in a canvas's ImageData order: row after row, each pixel
// the bytes R, G, B and 255, where the layer keeps 0x00RRGGBB words. `out` must hold
// r.width * r.height * 4 bytes.
void copyToCanvasPixels(const PixelSurface& surface, const Rect& r, std::uint8_t* out);

// A rectangle goes to the canvas in bands of whole rows, so that the room kept for the bytes of
// one band stays small however large the window and its density: a whole window at ratio 3 is
// some ten megabytes, which would be held beside its pixels for the program's life.
inline constexpr std::size_t kCanvasBandBytes = 256 * 1024;

// How many rows of a rectangle `width` pixels wide make one band: at least one.
int canvasBandRows(int width);

}  // namespace platform::web
